#include "session/connection_watcher.h"

#include "core/configuration.h"
#include "core/event_list.h"
#include "core/singleton.h"
#include "core/transform_extender.h"
#include "engine/input.h"

namespace tarovin {
namespace {

constexpr double kAttemptSeconds = 0.5;

bool BackendIsReachable() { return Platform().http.IsReachable(Configuration::Current().api); }

}  // namespace

void InternetConnectionVerifier::OnCreate() {
  if (!KeepFirst(*this)) return;
  Events().EnableMenu.Add(*this, [this] { menuEnabled_ = true; });
  Events().DisableMenu.Add(*this, [this] { menuEnabled_ = false; });
  Scenes().sceneLoaded.Add(*this,
                           [this](const std::string&, LoadSceneMode) { menuEnabled_ = true; });
}

void InternetConnectionVerifier::OnUpdate() {
  if (hasConnection_ && !BackendIsReachable()) Suspend();
}

// A reply, or a routine in real time, may still start or pause the game under the panel.
void InternetConnectionVerifier::OnLateUpdate() {
  if (!hasConnection_ && !Director().IsStopped()) HoldGame();
}

void InternetConnectionVerifier::HoldGame() {
  stateToResume_ = Director().GameState;
  Director().StopGame();
}

void InternetConnectionVerifier::Suspend() {
  hasConnection_ = false;
  Owner().Child(0).SetActive(true);
  Input::Current().Select(nullptr);
  Clock().frozen = true;
  HoldGame();
  if (menuEnabled_) {
    Events().DisableMenu.Raise();
    menuEnabled_ = true;  // The watcher's own call does not count.
  }
}

void InternetConnectionVerifier::Resume() {
  hasConnection_ = true;
  Owner().Child(0).SetActive(false);
  Clock().frozen = false;
  if (Director().IsStopped()) Director().SwapGameState(stateToResume_);
  if (menuEnabled_) Events().EnableMenu.Raise();
}

void InternetConnectionVerifier::TryAgain(Ref<Object> button) {
  if (!std::exchange(tryingToConnect_, true)) Launch(TryToReconnect(button));
}

void InternetConnectionVerifier::QuitApplication(Ref<Object> button) {
  Launch(TransformExtender::PressAnimation(button, /*realTime=*/true));
  Platform().host.Quit();
}

Routine InternetConnectionVerifier::TryToReconnect(Ref<Object> button) {
  co_await TransformExtender::PressAnimation(button, /*realTime=*/true);
  ShowAttempt(true);
  co_await RealSeconds(kAttemptSeconds);
  if (BackendIsReachable()) Resume();
  ShowAttempt(false);
  tryingToConnect_ = false;
}

void InternetConnectionVerifier::ShowAttempt(bool trying) {
  retryOrQuitWindow->SetActive(!trying);
  tryingToConnectWindow->SetActive(trying);
}

}  // namespace tarovin
