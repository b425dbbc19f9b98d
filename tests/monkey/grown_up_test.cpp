/*
 * Sets one trap after another in a running activity and checks that FindWayOn gives up with the
 * matching verdict. One app serves all the traps, so the loop undoes them after each round. The
 * mask comes last, as no step here lifts it and Obstacle would name it before most other verdicts.
 */
#include "monkey/grown_up.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/scenes_transitioner.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using GrownUp = ActivityTest;

// The monkey's verdicts are worth only as much as this.
TEST_F(GrownUp, NoticesEveryKindOfDeadEnd) {
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { Director().PauseGame(); }, "the game is paused"},
      {[] { Director().StopGame(); }, "the game is stopped"},
      {[] { Clock().scale = 0; }, "time stands still"},
      {[] { Events().DisableMenu.Raise(); }, "the menu does not answer"},
      {ScenesTransitioner::CoverScreen, "the mask is up"}};
  Enter("ana");
  OpenActivity(1);
  app->frameSeconds = 0.25;
  for (const auto& [trap, verdict] : cases) {
    trap();
    app->Step();
    EXPECT_THAT([&] { FindWayOn(*app); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr(verdict)));

    Director().StartGame();
    Clock().scale = 1;
    Events().EnableMenu.Raise();
  }
}

}  // namespace
}  // namespace tarovin
