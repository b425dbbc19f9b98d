#pragma once

#include "engine/object.h"
#include "framework/activity/finalization.h"

// How a bingo ends: with an end screen on the caller's side, and without one on a pupil's card.
namespace tarovin {

namespace Game::Bingo {

/// The caller of a finish button: it locks the game and the menu, and sets off the finalization of
/// "NextMission".
class CallFinalization : public Component, public ICallObject {
 public:
  Routine GetOptions(std::string option) override;
};

}  // namespace Game::Bingo

/// A class plays together, so its end screen is the guides' one wherever the bingo was opened.
class BingoManagerFinalization : public ManagerFinalization {
 public:
  BingoManagerFinalization()
      : ManagerFinalization({.secondsBeforeEndScreen = 1, .alwaysGuidesEndScreen = true}) {}
};

struct ICallFinalization : virtual Role {
  virtual void CallFinalization() = 0;
};

/// The pupil's finish button. It credits a hit for each mark of "IndexMission", posts the result
/// and goes back to the list.
class StudentsBingoFinishBehaviour : public Component, public ICallFinalization {
 public:
  void CallFinalization() override;

 private:
  bool finished_ = false;
};

}  // namespace tarovin
