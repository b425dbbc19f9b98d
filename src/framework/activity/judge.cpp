#include "framework/activity/judge.h"

#include "core/director.h"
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

void Judge::Score(bool right, Ref<IFillContent> filler, Ref<IReset> reset) {
  if (!right) return CountMiss(reset);
  CountHit(reset);
  Advance(filler);
}

void Judge::CountHit(Ref<IReset> reset) {
  MusicPlayer()->TocarFX(SonsFX::Acerto);
  Velko_Mission::instance()->HitsIncrementer();
  Launch(feedback->Get<IFeedBack>()->feebBackCorrect(kFeedbackSeconds, reset));
}

void Judge::CountMiss(Ref<IReset> reset) {
  Velko_Mission::instance()->MissesIncrementer();
  MusicPlayer()->TocarFX(SonsFX::Erro);
  Launch(feedback->Get<IFeedBack>()->feebBackWrong(kFeedbackSeconds, reset));
}

void Judge::Advance(Ref<IFillContent> filler, Ref<IFillContent> secondFiller) {
  if (Velko_Mission::instance()->_endOfRound()) return Finalize();
  const auto next = Require<INextMission>("NextMission");
  Launch(secondFiller ? next->nextMission(filler, secondFiller) : next->nextMission(filler));
}

void Judge::Finalize() { Launch(Require<IFinalization>("NextMission")->Finalization()); }

}  // namespace tarovin
