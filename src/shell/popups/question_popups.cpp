/*
 * Carries out the answers to the pause, log-off and quit questions. Each answer runs as a routine
 * started through `Popup::Answer`, so a second press while one runs is dropped. Pausing touches
 * both the activity's clock and the game's state, and both ways out of the pause release the
 * clock.
 */
#include "shell/popups/question_popups.h"

#include "core/carry_sounds.h"
#include "core/data_holder.h"
#include "core/director.h"
#include "core/roles/service_roles.h"
#include "core/roles/value_roles.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "core/switches.h"
#include "core/transform_extender.h"
#include "framework/activity/mission.h"
#include "session/failed_request.h"

namespace tarovin {
namespace {

/// A pupil's bingo card counts its marks as hits only when it is left.
void CreditBingoMarks() {
  if (!Director().IsStudent() || !Scenes().IsLoaded("BingoMenu")) return;
  // With 3 marks the mission counts three more hits; with 0 the loop adds none.
  const int marks = Require<IGetInteger>("IndexMission")->GetInteger();
  for (int i = 0; i < marks; ++i) Velko_Mission::instance()->HitsIncrementer();
}

}  // namespace

Routine QuestionPopup::Cancel() {
  co_await TransformExtender::PressAnimation(noButton);
  Disable();
}

void PausePopupManager::Enable() {
  PauseActivityTime();
  Show();
  if (NarrationIsOn()) PlayCarriedSound(Owner(), 0);
  SuspendPlay();
}

Routine PausePopupManager::Cancel() {
  co_await ReturnToPlay(noButton);
  Disable();
}

Routine PausePopupManager::Confirm() {
  // Launched rather than awaited, so that the result is sent in this same frame, while the
  // activity still exists.
  Launch(ScenesTransitioner::LoadScene("BackLoader"));
  Launch(TransformExtender::PressAnimation(yesButton));
  // The activity serves until the end of the frame.
  FindWithTag(kActivityRoot)->Destroy();
  // Has to precede `FinishActivity`, so that the marks are part of the result that is sent.
  CreditBingoMarks();
  const Ref<ILog> log = Require<ILog>("ActivityAttributes");
  log->FinishActivity(false);
  log->SendLog();

  co_await NextFrame();
  ResumeActivityTime();
}

Routine LogoffPopupManager::Confirm() {
  co_await TransformExtender::PressAnimation(yesButton);
  // The credentials and choices are kept until a stopped game runs again.
  co_await Until([] { return !Director().IsStopped(); });
  ForgetCredentials();
  MapDataHolder::Instance()->Reset();
  if (const Ref<Object> music = Find("ControleMusicaGlobal")) music->Destroy();
  co_await ScenesTransitioner::LoadScene("Login");
}

Routine QuitPopupManager::Confirm() {
  co_await TransformExtender::PressAnimation(yesButton);
  Platform().host.Quit();
}

}  // namespace tarovin
