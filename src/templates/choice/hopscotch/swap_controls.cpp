/*
 * Moves numbers between option buttons and squares by two presses, with the pick kept in the
 * Record on "SelectionManager". OnPress hands each accepted press to Respond. That either picks
 * the control up through Select or, if one of the other kind is held, trades texts through
 * SwapWithSelected.
 */
#include "templates/choice/hopscotch/swap_controls.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"

namespace tarovin::AssociationAmarelinha {
namespace {

constexpr const char* kRecord = "SelectionManager";

void Whiten(const Object& control) { control.Get<Text>()->color = kWhite; }

}  // namespace

void SwapControl::OnPress() {
  if (!Director().IsPlaying() || !tts_) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Respond(*Require<Record>(kRecord));
}

void SwapControl::Select(Record& record, SelectedType as) {
  record.SetString(Number().text);
  record.SetGameObject(Owner());
  record.SetEnum(as);
  Number().color = kGrey;
  tts_->PlaySound(Number().text, SonsFX::Clique);
}

void SwapControl::SwapWithSelected(Record& record) const {
  const Object& selected = *record.GetGameObject();
  // With "7" picked on a button and an empty square pressed, the square gets "7" and the button
  // gets the empty text.
  selected.Get<Text>()->text = std::exchange(Number().text, record.GetString());
  Whiten(selected);
  Whiten(Owner());
  record.Clear();
  MusicPlayer()->TocarFX(SonsFX::Clique);
}

void AnswerSelectionManager::Respond(Record& record) {
  if (record.GetEnum() == SelectedType::Question) return SwapWithSelected(record);
  // An empty button has nothing to pick up, and the current pick stays.
  if (Number().text.empty()) return;
  if (const Ref<Object> former = record.GetGameObject()) Whiten(*former);
  Select(record, SelectedType::Answer);
}

void QuestionSelectionManager::Respond(Record& record) {
  if (record.GetEnum() == SelectedType::Answer) return SwapWithSelected(record);
  if (record.GetEnum() == SelectedType::None && !Number().text.empty()) {
    return Select(record, SelectedType::Question);
  }
  // Reached when a square is already picked, or when nothing is and this one is empty.
  record.SetEnum(SelectedType::None);
  Whiten(Owner());
}

void SelectionReset::Reset() {
  Require<IClear>(kRecord)->Clear();
  for (const auto& control : FindAll<SwapControl>()) Whiten(control->Owner());
}

}  // namespace tarovin::AssociationAmarelinha
