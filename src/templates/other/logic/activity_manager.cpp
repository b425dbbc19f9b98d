/*
 * Runs a round of the logic grid or the food chain: it chooses the layouts, has them dealt, and
 * reacts to right and wrong answers. Each of these is split into a first routine that prepares and
 * a second that follows it up. A right answer empties tray, grid and collector for a new deal,
 * while a wrong one clears only the cells that the pupil can fill.
 */
#include "templates/other/logic/activity_manager.h"

#include "core/director.h"
#include "framework/activity/mission.h"
#include "framework/activity/next_mission.h"
#include "templates/compound_text.h"
#include "templates/other/logic/dealing.h"
#include "templates/other/logic/holders.h"

namespace tarovin::Game::LogicSprite {
namespace {

/// How long a wrong answer stays on the board.
constexpr float kLookAgainSeconds = 2;

}  // namespace

void LActivityManager::OnStart() {
  // Both roles are looked up before `startUp`, because the routines below use them.
  feedback_ = feedback->Get<IFeedBack>();
  filler_ = Require<IFillContent>("FillContent");
  NeltoActivityConfiguration::Instance().startUp();
}

Routine LActivityManager::startUpInitial() {
  // A question "2,1" passes 2 to "ChooseResponse" and 1 to "ChooseAnswer".
  const auto layouts = CompoundText::OfTwo(CurrentMission().GetPergunta(), ',');
  Require<IInvoke<int>>("ChooseResponse")->Invoke(ParseInt(layouts.first));
  Require<IInvoke<int>>("ChooseAnswer")->Invoke(ParseInt(layouts.second));
  // The containers collect the places of the chosen layout, so this has to follow the choice and
  // precede the first deal.
  for (const char* container : {kTray, kGrid}) Require<IFillContent>(container)->FillContent();
  co_await NextFrame();
}

Routine LActivityManager::startUpEnd() {
  filler_->FillContent();
  co_await NextFrame();
}

Routine LActivityManager::updateCorrectInitial() {
  Director().PauseGame();
  Launch(feedback_->feebBackCorrect(kFeedbackSeconds, nullptr));
  co_await NextFrame();
}

Routine LActivityManager::updateCorrectEnd() {
  // This is as long as the feedback was asked to last, so the old board stays up meanwhile.
  co_await Seconds(kFeedbackSeconds);
  if (ActivityIsBeingLeft()) co_return;
  // Without the reset, old givens would stay fixed and the bands for new ones would not start
  // over.
  for (const char* holder : {kTray, kGrid, "Collector"}) Require<IReset>(holder)->Reset();
  filler_->FillContent();
  // Play resumes only after the deal, so no press meets a half-filled board.
  Director().StartGame();
}

Routine LActivityManager::updateWrongInitial() {
  Director().PauseGame();
  co_await NextFrame();
}

Routine LActivityManager::updateWrongEnd() {
  co_await Seconds(kLookAgainSeconds);
  if (ActivityIsBeingLeft()) co_return;
  Launch(feedback_->feebBackWrong(kFeedbackSeconds, nullptr));
  ResetError();
}

void LActivityManager::ResetError() {
  for (const Object& cell : PlacesOf(kGrid)) {
    if (IsGiven(cell)) continue;
    // A box of the food chain also has an item to give back to the tray.
    const auto box = cell.Get<IClear>();
    box ? box->Clear() : Put(cell, {});
  }
}

}  // namespace tarovin::Game::LogicSprite
