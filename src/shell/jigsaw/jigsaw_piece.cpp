#include "shell/jigsaw/jigsaw_piece.h"

#include "core/director.h"
#include "engine/input.h"
#include "engine/renderer.h"

namespace tarovin {

void JigsawPieceDataHolder::SetPosition(int position) {
  if (std::exchange(Data.Position, position) != position) HasChanged = true;
}

void JigsawPieceDragger::LayIn(Collider& slot) {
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
  if (CurrentSpot) CurrentSpot->SetEnabled(true);

  // The tray shows its pieces smaller; in the hand a piece has the size of a slot.
  const auto scaleOf = [](Ref<Object> object) { return object->ToWorld().Stretch().x; };
  Owner().scale *= scaleOf(Find(kJigsawSlots)) / scaleOf(Owner());
}

void JigsawPieceDragger::OnDrag() {
  if (lifted_ && Director().IsPlaying()) Owner().SetWorldPosition(Pointer().World());
}

void JigsawPieceDragger::OnRelease() {
  if (!std::exchange(lifted_, false)) return;
  --Owner().Get<Renderer>()->sortingOrder;

  CurrentSpot = FreeSlotBeneath();
  if (CurrentSpot) {
    LayIn(*CurrentSpot);
  } else {
    Owner().SetParent(initialParent_);
    Owner().position = initialPosition_;
    Owner().scale = {1, 1};
  }
  Owner().Get<JigsawPieceDataHolder>()->SetPosition(
      CurrentSpot ? ParseInt(CurrentSpot->Owner().name) : 0);
}

Ref<Collider> JigsawPieceDragger::FreeSlotBeneath() const {
  for (const Ref<Collider>& collider : Physics::OverlapPoint(Owner().WorldPosition())) {
    const Ref<Object> parent = collider->Owner().Parent();
    if (parent && parent->name == kJigsawSlots) return collider;
  }
  return {};
}

}  // namespace tarovin
