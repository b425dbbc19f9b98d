/*
 * Drives a pair board through coroutine hooks and a check button. The button raises the verdict
 * and leaves a reset waiting for play, and the end hooks restart play, which lets that reset go
 * on. After a correct verdict the board is filled anew first; after a wrong one it stays.
 */
#include "templates/choice/pair/hooks.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/transform_extender.h"
#include "framework/activity/mission.h"
#include "framework/activity/next_mission.h"
#include "templates/choice/pair/checkers.h"
#include "templates/choice/pair/pairs_manager.h"

namespace tarovin::Game::ChoosePair {

Routine CPActivityManager::startUpInitial() {
  Director().StartGame();
  co_await NextFrame();
}

Routine CPActivityManager::startUpEnd() {
  FillBoard();
  co_await NextFrame();
}

Routine CPActivityManager::updateCorrectInitial() { co_await NextFrame(); }

Routine CPActivityManager::updateCorrectEnd() {
  FillBoard();
  Director().StartGame();
  co_await NextFrame();
}

Routine CPActivityManager::updateWrongInitial() { co_await NextFrame(); }

Routine CPActivityManager::updateWrongEnd() {
  co_await Seconds(kFeedbackSeconds);
  // The activity may be left during the wait, and play must not start again then.
  if (ActivityIsBeingLeft()) co_return;
  Director().StartGame();
  co_await NextFrame();
}

void VerdictButton::EventMouseDown() {
  Launch(TransformExtender::PressAnimation(Owner()));
  Launch(Events()._evento_verificaAcerto.Raise(Require<IPair>("Pair")->IsCorrectPair()));
  // Launched last, because the reset empties the pairs that the verdict is worked out from.
  Launch(ResetForNextAttempt());
}

Routine VerdictButton::ResetForNextAttempt() {
  co_await Until([] { return Director().IsPlaying(); });
  Require<IReset>("Reset")->Reset();
}

}  // namespace tarovin::Game::ChoosePair
