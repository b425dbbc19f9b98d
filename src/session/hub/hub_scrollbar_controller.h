#pragma once

#include "engine/scroll_view.h"

namespace tarovin {

/// An arrow of the school list: a button with a renderer, whose child 0 is its glyph. A press moves
/// `target` by `Step`, and goes on doing so while it is held.
class HubScrollbarController : public Component {
 public:
  float Step = 1;
  Ref<Scrollbar> target;
  Ref<Button> otherButton;

  // For the arrow's pointer events.
  void ClickIncrement() { Click(isIncrementing_); }
  void ReleaseIncrement() { Release(isIncrementing_); }
  void ClickDecrement() { Click(isDecrementing_); }
  void ReleaseDecrement() { Release(isDecrementing_); }
  void MouseEnter();
  void MouseExit() { Wake(); }

  void Increment();
  void Decrement();

  /// For the scrollbar's change of value, on the arrow that leads to 1: switches off the arrow at
  /// whose end the list stands.
  void CheckButtons();

 private:
  Button& ThisButton() const { return *Owner().Get<Button>(); }
  /// Gives the arrows their resting looks, and tells whether this one can be pressed.
  bool Wake() const;
  void Click(bool& held);
  void Release(bool& held);
  Routine StepWhileHeld();

  bool isIncrementing_ = false;
  bool isDecrementing_ = false;
};

}  // namespace tarovin
