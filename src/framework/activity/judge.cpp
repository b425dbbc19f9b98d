/*
 * Turns a judged answer into a sound, a count, a feedback and the next step. The game's pause is
 * the lock: `TakeLock` sets it, and either the next mission or the end of a wrong verdict lifts
 * it. Feedback and next mission are launched side by side, so nothing here waits for them.
 */
#include "framework/activity/judge.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/activity/next_mission.h"
#include "framework/audio/music.h"

namespace tarovin {

bool Judge::TakeLock() {
  if (!Director().IsPlaying()) return false;
  Director().PauseGame();
  return true;
}

bool Judge::TakeLockOnPress() {
  if (!TakeLock()) return false;
  Launch(TransformExtender::PressAnimation(Owner()));
  return true;
}

void Judge::Score(bool right, Ref<IFillContent> filler, Ref<IReset> reset) {
  if (!right) return CountMiss(reset);
  // The hit must be counted before `Advance`, which compares the count with the hits needed: with
  // 3 needed, the third ends the round. A miss never gets that far, so its mission stays.
  CountHit(reset);
  Advance(filler);
}

void Judge::CountHit(Ref<IReset> reset) {
  Tally(true);
  Launch(Verdict(true, reset));
}

void Judge::CountMiss(Ref<IReset> reset) {
  Tally(false);
  Launch(Verdict(false, reset));
}

void Judge::Tally(bool right) {
  Velko_Mission& mission = *Velko_Mission::instance();
  MusicPlayer()->TocarFX(right ? SonsFX::Acerto : SonsFX::Erro);
  right ? mission.HitsIncrementer() : mission.MissesIncrementer();
}

Routine Judge::Verdict(bool right, Ref<IReset> reset) const {
  IFeedBack& shown = *feedback->Get<IFeedBack>();
  // `nextMission` waits for the same `kFeedbackSeconds`, so the board changes as the verdict ends.
  return right ? shown.feebBackCorrect(kFeedbackSeconds, reset)
               : shown.feebBackWrong(kFeedbackSeconds, reset);
}

void Judge::Advance(Ref<IFillContent> filler, Ref<IFillContent> secondFiller) {
  if (Velko_Mission::instance()->_endOfRound()) return Finalize();
  const auto next = Require<INextMission>("NextMission");
  Launch(secondFiller ? next->nextMission(filler, secondFiller) : next->nextMission(filler));
}

void Judge::Finalize() { Launch(Require<IFinalization>("NextMission")->Finalization()); }

}  // namespace tarovin
