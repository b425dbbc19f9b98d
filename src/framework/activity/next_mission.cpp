/*
 * Refills the board once the verdict has had its time, and starts play there or from the start
 * panel's button.
 */
#include "framework/activity/next_mission.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "framework/activity/mission.h"

namespace tarovin {

Routine ManagerMission::nextMission(Ref<IFillContent> first, Ref<IFillContent> second) {
  co_await Seconds(kFeedbackSeconds);
  // The activity may have been left during the wait, and the fillers would then have no mission to
  // show.
  if (ActivityIsBeingLeft()) co_return;
  first->FillContent();
  if (second) second->FillContent();
  // Play starts only after the refill, so no answer is judged against a half-changed board.
  Director().StartGame();
}

Routine ManagerMission::nextMission(Ref<IFillContent> fillContent) {
  return nextMission(fillContent, nullptr);
}

Routine ManagerStartGame::ButtonAction() {
  co_await TransformExtender::PressAnimation(Owner());
  Director().StartGame();
  table->SetActive(false);
}

}  // namespace tarovin
