#pragma once

#include "core/director.h"
#include "engine/object.h"

namespace tarovin {

/// Covers the app with a panel, its object's child 0, from when the network is lost until the user
/// finds it back or quits. Meanwhile the game is stopped and game time stands still, so that
/// whatever was going on resumes where it was. The first watcher is kept through scene loads.
class InternetConnectionVerifier : public Component {
 public:
  /// The parts of the panel: its two buttons, and the notice that replaces them during an attempt.
  Ref<Object> retryOrQuitWindow;
  Ref<Object> tryingToConnectWindow;

  /// For the panel's buttons, which pass themselves.
  void TryAgain(Ref<Object> button);
  void QuitApplication(Ref<Object> button);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Suspend();
  void Resume();
  void HoldGame();
  Routine TryToReconnect(Ref<Object> button);
  void ShowAttempt(bool trying);

  bool hasConnection_ = true;
  bool tryingToConnect_ = false;

  // What the rest of the app last asked for. The director's previous state belongs to the popups.
  GameState stateToResume_ = GameState::Stop;
  bool menuEnabled_ = true;
};

}  // namespace tarovin
