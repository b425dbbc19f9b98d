#pragma once

#include "framework/activity/runtime.h"

// A pair board that is run by the runtime's hooks, in place of a judging check button.
namespace tarovin::Game::ChoosePair {

/// Fills the board and starts play. It neither judges nor resets the pairs.
class CPActivityManager : public NeltoExtensionActivityConfiguration {
 public:
  Routine startUpInitial() override;
  Routine startUpEnd() override;
  Routine updateCorrectInitial() override;
  Routine updateCorrectEnd() override;
  Routine updateWrongInitial() override;
  Routine updateWrongEnd() override;

 protected:
  void OnStart() override { NeltoActivityConfiguration::Instance().startUp(); }
};

/// The check button of such a board: raises the verdict of "Pair", and has "Reset" clear the pairs
/// and the tiles as soon as play starts again.
class VerdictButton : public Component, public IEventMouseDown {
 public:
  void EventMouseDown() override;

 private:
  static Routine ResetForNextAttempt();
};

}  // namespace tarovin::Game::ChoosePair
