/*
 * Carries a piece between the tray and the slots and records where it ends up. A press lifts it
 * and frees its slot, contacts update `CurrentSpot` and `inPosition_`, and the release uses both
 * to choose between `LayIn` and the way back to the tray. The resulting position then goes to
 * `JigsawPieceDataHolder`.
 */
#include "shell/jigsaw/jigsaw_piece.h"

#include "core/director.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/strings.h"

namespace tarovin {
namespace {

bool IsSlot(const Collider& collider) {
  const Ref<Object> parent = collider.Owner().Parent();
  return parent && parent->name == kJigsawSlots;
}

}  // namespace

void JigsawPieceDataHolder::SetPosition(int position) {
  // The exchange returns the old position: going from 0 to 3 sets the flag, while 3 to 3 leaves it
  // alone.
  if (std::exchange(Data.Position, position) != position) HasChanged = true;
}

void JigsawPieceDragger::LayIn(Collider& slot) {
  // The parent changes first, so that the zero position and the scale apply within the slot.
  Owner().SetParent(slot.Owner());
  Owner().position = {};
  Owner().scale = {1, 1};
  slot.SetEnabled(false);
  CurrentSpot = slot;
}

void JigsawPieceDragger::OnCreate() {
  initialParent_ = Owner().Parent();
  initialPosition_ = Owner().position;
}

void JigsawPieceDragger::OnPress() {
  if (!Director().IsPlaying()) return;
  lifted_ = true;
  ++Owner().Get<Renderer>()->sortingOrder;
  if (CurrentSpot) {
    CurrentSpot->SetEnabled(true);
    // It still lies over the slot that it leaves, also for a release within this frame.
    inPosition_ = true;
  }
}

void JigsawPieceDragger::OnDrag() {
  if (lifted_ && Director().IsPlaying()) Owner().SetWorldPosition(Pointer().World());
}

void JigsawPieceDragger::OnRelease() {
  // A release without an accepted press does nothing, which keeps the sorting order balanced. Play
  // is not asked for here, so a piece lifted before a pause can still be put down.
  if (!std::exchange(lifted_, false)) return;
  --Owner().Get<Renderer>()->sortingOrder;

  // A taken slot's collider is off, so the slot that it touches is free.
  if (inPosition_ && CurrentSpot) {
    LayIn(*CurrentSpot);
  } else {
    Owner().SetParent(initialParent_);
    Owner().position = initialPosition_;
    Owner().scale = {1, 1};
    CurrentSpot = {};
  }
  Owner().Get<JigsawPieceDataHolder>()->SetPosition(
      CurrentSpot ? ParseInt(CurrentSpot->Owner().name) : 0);
}

void JigsawPieceDragger::OnContact(Collider& other) {
  if (!IsSlot(other)) return;
  inPosition_ = true;
  CurrentSpot = other;
}

void JigsawPieceDragger::OnContactEnd(Collider& other) {
  // `CurrentSpot` is kept, but with the flag cleared a release goes to the tray.
  if (IsSlot(other)) inPosition_ = false;
}

}  // namespace tarovin
