#pragma once

#include "templates/choice/option/checkers.h"

// Color choice: "Question" shows a color, and the pupil presses the swatch that has it too.
namespace tarovin {

/// On "FillContent": paints "Question", and deals the mission's colors to "Answers" in a new
/// order. An answer is a color text, with or without a slash and a name.
class ColorContentFiller : public Component, public IFillContent {
 public:
  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }
};

/// The chosen color is the question's.
class ColorContentVerifier : public Game::ChooseOptions::Checker {
 protected:
  bool IsRight(const Game::ChooseOptions::Interface::ICollector& choice) const override;
};

}  // namespace tarovin
