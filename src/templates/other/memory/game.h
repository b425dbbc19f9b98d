#pragma once

#include <array>

#include "framework/activity/finalization.h"
#include "templates/other/memory/roles.h"

namespace tarovin {

/// On "ActivityManager": opens the game, and plays what follows a right and a wrong pair. It takes
/// the place of the framework's feedback.
class MGActivityManager : public Component,
                          public ICollectiveActivityManager,
                          public ICorrectAnimation {
 public:
  MGEnumOption memoryOption = MGEnumOption::simple;

  Routine StartActivity() override;
  Routine CorrectUpdate() override;
  Routine WrongUpdate() override;
  Routine CorrectAnimation() override;

 protected:
  void OnStart() override;

 private:
  std::array<Ref<Object>, 2> TurnedCards() const;
  void NextAttempt();

  Ref<IMGCardSelection> selection_;
};

/// Judges the two cards of an attempt. The last pair starts the finalization on its object.
class MGCheckContent : public Component, public ICheckContent {
 public:
  void Check() override;
};

/// Leaves time for the last pair to sparkle, and does not pause the game.
class ManagerFinalizationQuadrel : public ManagerFinalization {
 public:
  ManagerFinalizationQuadrel()
      : ManagerFinalization({.secondsBeforeEndScreen = 4.5f, .pausesGame = false}) {}
};

}  // namespace tarovin
