#pragma once

#include <functional>

#include "engine/object.h"

namespace tarovin {

/// Keeps its object transparent unless a condition holds: a hint, or the mark of a choice.
class ShownWhile : public Component {
 public:
  /// `condition` is asked every frame. Capture `Ref`s in it, not references.
  explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

 protected:
  void OnLateUpdate() override { Owner().opacity = condition_() ? 1 : 0; }

 private:
  std::function<bool()> condition_;
};

}  // namespace tarovin
