/*
 * Ends a bingo on either side: the caller's end pauses the game and launches the finalization,
 * while the pupil's end records the result itself and leaves the scene.
 */
#include "templates/choice/bingo/ends.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/roles/value_roles.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin {

Routine Game::Bingo::CallFinalization::GetOptions(std::string /*option*/) {
  Director().PauseGame();
  Launch(Require<IFinalization>("NextMission")->Finalization());
  Events().DisableMenu.Raise();
  co_await NextFrame();
}

void StudentsBingoFinishBehaviour::CallFinalization() {
  const Ref<Object> root = Find(kActivityRoot);
  // The flag is set only once the activity root is found, so a press without a root can be
  // repeated, but a second press after that credits no more hits.
  if (!root || std::exchange(finished_, true)) return;

  Launch(TransformExtender::PressAnimation(Owner()));
  root->Destroy();  // the activity serves until the end of the frame
  const int marks = Require<IGetInteger>("IndexMission")->GetInteger();
  for (int i = 0; i < marks; ++i) Velko_Mission::instance()->HitsIncrementer();

  const auto log = Require<ILog>("ActivityAttributes");
  log->FinishActivity(true);
  log->SendLog();
  Launch(ScenesTransitioner::LoadScene("BackLoader"));
}

}  // namespace tarovin
