#include "shell/popups/popup.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/transform_extender.h"
#include "framework/activity/clock.h"

namespace tarovin {

void Popup::Answer(Routine answer) {
  if (!Director().IsStopped() && !answer_) answer_ = Launch(std::move(answer));
}

void Popup::Show() {
  Events().DisableMenu.Raise();
  Owner().SetActive(true);
}

void Popup::Hide() {
  Events().EnableMenu.Raise();
  Owner().SetActive(false);
}

void SuspendPlay() {
  Director().PreviousGameState = Director().GameState;
  Director().PauseGame();
}

Routine ReturnToPlay(Ref<Object> button) {
  ResumeActivityTime();
  co_await TransformExtender::PressAnimation(button);
  // Whoever stopped the game just now would give back a pause that nobody ends.
  co_await Until([] { return !Director().IsStopped(); });
  if (Director().IsPaused()) Director().SetToPreviousGameState();
}

void PauseActivityTime() {
  if (const auto clock = Velko_ControleDaAtividade::instance()) clock->Pause();
}

void ResumeActivityTime() {
  if (const auto clock = Velko_ControleDaAtividade::instance()) clock->Unpause();
  // Also when the clock has gone with its activity.
  Clock().scale = 1;
}

}  // namespace tarovin
