#pragma once

#include "engine/object.h"

namespace tarovin {

/// The base of the menu bar's popups, on the hidden object that holds all of the popup.
///
/// A popup is modal, so its buttons need not ask for a paused game, and must not: a routine of the
/// screen below may have started play since it opened. Only a stopped game locks them.
class Popup : public Component {
 public:
  /// Runs what one of its buttons does, unless the game is stopped or an answer is under way.
  void Answer(Routine answer);

 protected:
  /// These two also switch the menu bar off and on.
  void Show();
  void Hide();

 private:
  Ref<Strand> answer_;
};

/// Pauses the game for a popup, and remembers the state that it had.
void SuspendPlay();
/// The way back: time runs again, `button` shows its press, and the remembered state returns unless
/// play has been started meanwhile.
Routine ReturnToPlay(Ref<Object> button);

/// Freeze and release the running activity's time. Outside an activity time never stands still.
void PauseActivityTime();
void ResumeActivityTime();

}  // namespace tarovin
