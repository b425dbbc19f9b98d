#pragma once

#include "core/wire_records.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace tarovin {

/// The object whose children are the slots. Each is named by its position, and its collider is
/// disabled while a piece lies in it.
inline constexpr const char* kJigsawSlots = "PiecesManager";

struct JigsawPieceDataHolder : Component {
  DTOPieceContent Data;
  /// Stays set even if the piece goes back to where it was.
  bool HasChanged = false;

  void SetPosition(int position);
};

/// Lets a piece be dragged, on a trigger collider. Released while it touches a free slot it snaps
/// in, right or wrong (of several slots, the last one reported); anywhere else it goes back to
/// where it was created, its place in the tray. It keeps its size while it is carried.
class JigsawPieceDragger : public Component {
 public:
  /// The slot that it lies in or, while it is carried, the last one that it touched.
  Ref<Collider> CurrentSpot;

  /// Puts it into `slot`, which is then taken.
  void LayIn(Collider& slot);

 protected:
  void OnCreate() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnContact(Collider& other) override;
  void OnContactEnd(Collider& other) override;

 private:
  Ref<Object> initialParent_;
  Vec2 initialPosition_;
  /// It touches a slot.
  bool inPosition_ = false;
  bool lifted_ = false;
};

}  // namespace tarovin
