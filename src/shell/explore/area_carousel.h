#pragma once

#include <vector>

#include "engine/scene.h"

namespace tarovin {

/// The carousel of the areas, beside its scroll view. The area in the middle is shown larger, and
/// after a drag the nearest one glides there. It opens on the area that was last chosen.
class AreaSelectionScrollViewManager : public Component {
 public:
  static constexpr float kPitch = 900;
  /// The content's x at which that area is in the middle.
  static constexpr float CenterOn(int areaId) { return static_cast<float>(areaId) * -kPitch - 62; }

  Ref<Object> viewportContent;
  /// In the order of their ids. What grows and shrinks is each one's child 0.
  std::vector<Ref<Object>> areas;

  // Bound to the scroll view.
  void OnValueChanged();
  void OnBeginDrag();
  void OnEndDrag();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  /// How many areas the content has moved by: 1 with the first in the middle.
  float Traveled() const;
  Routine Snap();

  float previousPosition_ = 0;
  /// From the end of a drag until the nearest area has arrived.
  bool isEnding_ = false;
};

}  // namespace tarovin
