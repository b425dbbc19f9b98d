#include "widgets/keyboard/enter_key.h"

#include "core/director.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/activity/next_mission.h"
#include "framework/audio/music.h"

namespace tarovin {

Routine EnterKey::Accept() {
  Director().PauseGame();
  MusicPlayer()->TocarFX(SonsFX::Clique);
  Launch(feedback->Get<IFeedBack>()->feebBackCorrect(kFeedbackSeconds, Find<IReset>("Reset")));
  const Ref<Velko_Mission> mission = Velko_Mission::instance();
  mission->HitsIncrementer();

  if (mission->_endOfRound()) {
    co_await Require<IFinalization>("NextMission")->Finalization();
    co_return;
  }
  if (ClearsAnswer()) {
    co_await Seconds(kFeedbackSeconds);
    if (ActivityIsBeingLeft()) co_return;
    // The call comes first: it may bring other fields, and those are the ones to clear.
    if (callObject) Launch(callObject->Get<ICallObject>()->GetOptions(""));
    ClearAnswer();
  }
  Director().StartGame();
}

}  // namespace tarovin
