/*
 * Moves contents between places with two presses, through the one selection record of the scene.
 * The first press copies the content into the record and marks the place; the second trades it
 * with the place pressed then. Subclasses decide what is offered and traded.
 */
#include "templates/swap_places.h"

#include "core/transform_extender.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

SelectionRecord& Record() { return *Require<SelectionRecord>("SelectionManager"); }

}  // namespace

void SwapPlace::ClearPick() {
  // Needs the object in the record to take off its mark, so it runs before Clear forgets it.
  EndPick();
  Record().Clear();
}

SelectedType SwapPlace::PickedType() { return Record().GetEnum(); }

SwapPlace::Move SwapPlace::PressAsAnswer() {
  if (PickedType() == SelectedType::Question) {
    ExchangeWithPick();
    Record().Clear();
    return Move::Exchanged;
  }
  // An empty card leaves any pick as it is.
  if (IsEmpty()) return Move::None;
  Pick(SelectedType::Answer);
  return Move::Picked;
}

SwapPlace::Move SwapPlace::PressAsQuestion() {
  if (PickedType() == SelectedType::Answer) {
    ExchangeWithPick();
    return Move::Exchanged;
  }
  // Reached with another label picked, this ends that pick without a trade.
  if (IsEmpty() || PickedType() == SelectedType::Question) {
    EndPick();
    return Move::None;
  }
  Pick(SelectedType::Question);
  return Move::Picked;
}

void SwapPlace::ExchangeWithPick() {
  Trade(Record().Owner(), *Record().GetGameObject());
  EndPick();
  Launch(TransformExtender::PressAnimation(Owner()));
}

void SwapPlace::Pick(SelectedType type) {
  // Takes the mark off the former place before the record is pointed at this one.
  EndPick();
  Offer(Record().Owner());
  Record().SetGameObject(Owner());
  Record().SetEnum(type);
  ShowPicked(true);
  Launch(TransformExtender::PressAnimation(Owner()));
}

void SwapPlace::EndPick() {
  if (const Ref<Object> picked = Record().GetGameObject()) {
    picked->Get<SwapPlace>()->ShowPicked(false);
  }
  // The object stays in the record, so a later call takes off the same mark once more. The type
  // alone tells whether something is picked.
  Record().SetEnum(SelectedType::None);
}

SwapPlace::Move WordPlace::Announce(Move move) {
  if (move == Move::Picked) Say(Word().text);
  if (move == Move::Exchanged) MusicPlayer()->TocarFX(SonsFX::Clique);
  return move;
}

void WordPlace::Offer(Object& record) const { record.Get<IString>()->SetString(Word().text); }

void WordPlace::Trade(Object& record, Object& picked) {
  // With "dog" picked, a press on "cat" writes "dog" here and "cat" to the picked place.
  picked.Get<Text>()->text = std::exchange(Word().text, record.Get<IString>()->GetString());
}

}  // namespace tarovin
