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

/// Lets a piece be dragged. Dropped with its middle over a free slot it snaps in, right or wrong;
/// anywhere else it goes back to where it was created, its place in the tray.
class JigsawPieceDragger : public Component {
 public:
  /// The slot that it lies in.
  Ref<Collider> CurrentSpot;

  /// Puts it into `slot`, which is then taken.
  void LayIn(Collider& slot);

 protected:
  void OnCreate() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

 private:
  Ref<Collider> FreeSlotBeneath() const;

  Ref<Object> initialParent_;
  Vec2 initialPosition_;
  bool lifted_ = false;
};

}  // namespace tarovin
