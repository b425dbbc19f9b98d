#pragma once

#include "templates/swap_places.h"

// A number moves between an option button and a square by a press on each, in either order. Both
// need a collider and a `Text` on their object.
namespace tarovin::AssociationAmarelinha {

/// An option button. It takes the selection over from another button.
class AnswerSelectionManager : public WordPlace {
 protected:
  void OnPress() override {
    if (TakesPresses()) Announce(PressAsAnswer());
  }
};

/// A square. Pressed while a square is selected, it only ends that selection.
class QuestionSelectionManager : public WordPlace {
 protected:
  void OnPress() override {
    if (TakesPresses()) Announce(PressAsQuestion());
  }
};

/// On "Collector": ends the selection with the feedback, so that a number that was picked up on one
/// board cannot be put down on the next.
class SelectionReset : public Component, public IReset {
 public:
  void Reset() override { SwapPlace::ClearPick(); }
};

}  // namespace tarovin::AssociationAmarelinha
