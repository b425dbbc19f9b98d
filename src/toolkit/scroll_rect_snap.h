#pragma once

#include <vector>

#include "engine/scene.h"

namespace tarovin {

/// A simpler carousel: whenever its panel is not being dragged, it slides until the nearest button
/// is at `center`. Buttons away from there are shown at half size. It opens on the area that was
/// last chosen.
class ScrollRectSnap : public Component {
 public:
  Ref<Object> panel;
  /// Two at least, evenly spaced.
  std::vector<Ref<Object>> bttn;
  Ref<Object> center;

  // Bound to the scroll view.
  void StartDrag() { dragging_ = true; }
  void EndDrag() { dragging_ = false; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float pitch_ = 0;
  bool dragging_ = false;
};

/// Hides a list's arrows when it is itself disabled or hidden.
class ScrollArrowEnabler : public Component {
 public:
  std::vector<Ref<Object>> arrows;

 protected:
  void OnDisable() override;
};

}  // namespace tarovin
