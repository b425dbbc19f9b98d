#pragma once

#include "framework/activity/judge.h"
#include "templates/choice/option/fillers.h"

// The ordering hopscotch: numbers are missing from its squares, and the pupil puts them back.
namespace tarovin::Game::ChooseOptions {

/// Writes the numbers of the pool on "Elements" into the squares of "Answers", and the first of
/// them on "Question". Then it moves five of the first ten, at random, to the children of
/// "Options".
class FillAmarelinha : public Filler {
 public:
  /// Throws a `Fault` for numbers that cannot be put in a rising order.
  void FillContent() override;
};

/// Right when every child of "AnswersText" shows a number, each greater than the one before. After
/// a wrong answer the numbers stay where the pupil put them.
class CheckContentAmarelinha : public Judge, public ICheckContent {
 public:
  void Check() override;
};

/// Marks an option button.
struct SelectAmarelinha : Component {};

}  // namespace tarovin::Game::ChooseOptions
