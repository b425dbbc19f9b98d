#include "templates/other/association/play.h"

#include "core/transform_extender.h"
#include "engine/scene.h"
#include "framework/activity/next_mission.h"
#include "templates/other/rows.h"

namespace tarovin::AssociationGames {

void AnswerSelectionManager::OnPress() {
  if (!TakesPresses() || Announce(PressAsAnswer()) != Move::Picked) return;
  ShowPicked(false);  // the word does not wait for a second press
  FillFirstEmptyBlank();
  Require<ICheckContent>("CheckContent")->Check();
}

void AnswerSelectionManager::FillFirstEmptyBlank() {
  for (const auto& row : perguntas) {
    std::string& blank = QuestionRows::GapOf(*row).Get<Text>()->text;
    if (row->IsActive() && blank.empty()) return blank.swap(Word().text);
  }
}

void QuestionSelectionManager::OnPress() {
  if (TakesPresses() && Announce(PressAsQuestion()) == Move::Exchanged) {
    Require<ICheckContent>("CheckContent")->Check();
  }
}

void AssociationContentVerifier::Check() {
  if (!TakeLock()) return;
  Launch(TransformExtender::PressAnimation(Owner()));

  const Ref<Text> blank = Require<ITextMeshGetter>("Questions")->GetTextMesh();
  const bool right = blank->text == Require<IString>("Questions")->GetString();
  Score(right, Require<IFillContent>("Filler"));
  if (right) {
    Require<ICollider2DGetter>("Questions")->GetCollider2D()->SetEnabled(false);
    SwapPlace::ClearPick();
  } else {
    Launch(Restore(blank, Require<IGameObject>("SelectionManager")->GetGameObject()->Get<Text>()));
  }
}

Routine AssociationContentVerifier::Restore(Ref<Text> blank, Ref<Text> slot) {
  co_await Seconds(kFeedbackSeconds);
  // An exchange, so that whatever has happened meanwhile, no word is lost or doubled.
  if (slot->text.empty()) slot->text.swap(blank->text);
}

}  // namespace tarovin::AssociationGames
