#pragma once

#include <functional>

#include "engine/object.h"

namespace tarovin {

/// Keeps its object transparent unless `condition` holds: a hint, or the mark of a choice.
class ShownWhile : public Component {
 public:
  /// Asked every frame. Capture `Ref`s in it, not references.
  std::function<bool()> condition;

 protected:
  void OnLateUpdate() override { Owner().opacity = condition() ? 1 : 0; }
};

}  // namespace tarovin
