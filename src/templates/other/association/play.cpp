/*
 * Moves words between the bank and the blanks by swapping texts, so a word is in one place at a
 * time. A press on either side ends in a check of the current blank. A right word clears the pick;
 * a wrong one uses the pick to find the slot it came from.
 */
#include "templates/other/association/play.h"

#include "engine/scene.h"
#include "framework/activity/next_mission.h"

namespace tarovin::AssociationGames {
namespace {

Ref<Text> CurrentBlank() { return Require<ITextMeshGetter>("Questions")->GetTextMesh(); }

}  // namespace

void AnswerSelectionManager::OnPress() {
  if (!TakesPresses() || Announce(PressAsAnswer()) != Move::Picked) return;
  ShowPicked(false);  // the word does not wait for a second press
  FillFirstEmptyBlank();
  Require<ICheckContent>("CheckContent")->Check();
}

void AnswerSelectionManager::FillFirstEmptyBlank() {
  for (const auto& row : perguntas) {
    std::string& blank = QuestionRows::GapOf(*row).Get<Text>()->text;
    // With "" in the blank and "sun" in the bank, the swap leaves "sun" in the blank and an empty
    // slot behind, which Restore later looks for.
    if (row->IsActive() && blank.empty()) return blank.swap(Word().text);
  }
}

void QuestionSelectionManager::OnPress() {
  if (TakesPresses() && Announce(PressAsQuestion()) == Move::Exchanged) {
    Require<ICheckContent>("CheckContent")->Check();
  }
}

bool AssociationContentVerifier::GapIsRight() const {
  return CurrentBlank()->text == Require<IString>("Questions")->GetString();
}

void AssociationContentVerifier::AfterVerdict(bool right) {
  if (right) return SwapPlace::ClearPick();
  const Ref<Object> source = Require<IGameObject>("SelectionManager")->GetGameObject();
  // Blank and slot are both looked up before the wait, since the pick or the open row may be
  // different by its end.
  Launch(Restore(CurrentBlank(), source->Get<Text>()));
}

Routine AssociationContentVerifier::Restore(Ref<Text> blank, Ref<Text> slot) {
  co_await Seconds(kFeedbackSeconds);
  // An exchange, so that whatever has happened meanwhile, no word is lost or doubled.
  if (slot->text.empty()) slot->text.swap(blank->text);
}

}  // namespace tarovin::AssociationGames
