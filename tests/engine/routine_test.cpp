/*
 * Checks when routines start, wait, resume and end. Runner supplies small coroutines that write to
 * the shared Probe record, and the fixture shows two runners, a and b, then clears their creation
 * calls. Calling such a method just makes a routine; Launch on a component runs it, and stepping
 * the app moves it on.
 */
#include "engine/probe.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Runner : Probe {
  // Both arguments are taken by value so that they live in the coroutine frame through the wait.
  Routine NoteAfter(Wait wait, std::string note) {
    co_await std::move(wait);
    Note(note);
  }
  RoutineOf<int> Answer() {
    co_await NextFrame();
    co_return 42;
  }
  Routine Nest() {
    Note("begin");
    Note(std::to_string(co_await Answer()));
  }
  Routine Fail() {
    co_await NextFrame();
    throw Fault("it broke");
  }
  Routine AwaitOther(Routine other) {
    co_await std::move(other);
    Note("resumed");
  }
  Routine EndOwnObject(bool destroy) {
    co_await NextFrame();
    destroy ? Owner().Destroy() : Owner().SetActive(false);
    // The routine has just ended or hidden its own object, so it must not get past this wait.
    co_await NextFrame();
    Note("resumed");
  }
};

/// Stops game time in its update, as a popup does that opens in the frame.
struct TimeStopper : Component {
  bool stopsNow = false;
  void OnUpdate() override {
    // The flag is cleared as it is read, so time stops once and the test can set the scale back to
    // 1 without it being undone in the next frame.
    if (std::exchange(stopsNow, false)) Clock().scale = 0;
  }
};

class Routines : public SceneTest {
 protected:
  Routines() {
    Show([&](SceneBuilder& scene) {
      a = scene.Add("a").Add<Runner>();
      b = scene.Add("b").Add<Runner>();
    });
    Probe::Take();
  }

  Ref<Runner> a;
  Ref<Runner> b;
};

TEST_F(Routines, NothingRunsUntilTheLaunchAndThenTheFirstStepRunsAtOnce) {
  Routine routine = a->Nest();
  EXPECT_THAT(Probe::Take(), IsEmpty());
  a->Launch(std::move(routine));
  EXPECT_THAT(Probe::Take(), ElementsAre("a.begin"));
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.42"));
}

TEST_F(Routines, GameTimeStandsStillAtScaleZeroAndRealTimeDoesNot) {
  a->Launch(a->NoteAfter(Seconds(0.5), "game"));
  a->Launch(a->NoteAfter(RealSeconds(0.5), "real"));
  app->Wait(0.25);
  Clock().scale = 0;
  app->Wait(5);
  EXPECT_THAT(Probe::Take(), ElementsAre("a.real"));

  Clock().scale = 1;
  // Half of the 0.5 seconds ran before time stopped. This leaves the wait one frame short, so the
  // next Step must be the one that ends it.
  app->Wait(0.25 - app->frameSeconds);
  EXPECT_THAT(Probe::Take(), IsEmpty());
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.game"));
}

TEST_F(Routines, GameTimeThatStopsInTheFrameOfTheEndOfAWaitHoldsItUntilTimeRunsAgain) {
  const Ref<TimeStopper> stopper = a->Owner().Add<TimeStopper>();
  a->Launch(a->NoteAfter(Seconds(0.5), "game"));
  a->Launch(a->NoteAfter(NextFrame(), "next"));
  app->Wait(0.5 - app->frameSeconds);
  EXPECT_THAT(Probe::Take(), ElementsAre("a.next"));

  stopper->stopsNow = true;
  // This frame would have completed the 0.5 seconds, but the update stops time within it. The
  // routine must hold, and then resume in the first frame after time runs again.
  app->Step();
  app->Wait(2);
  EXPECT_THAT(Probe::Take(), IsEmpty());
  Clock().scale = 1;
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.game"));
}

TEST_F(Routines, OneThatHidesOrDestroysItsOwnObjectEndsThere) {
  a->Launch(a->EndOwnObject(/*destroy=*/true));
  b->Launch(b->EndOwnObject(/*destroy=*/false));
  app->Step();
  // Showing the object again must not revive the routine that ended when it was hidden.
  b->Owner().SetActive(true);
  app->Wait(1);
  EXPECT_THAT(Probe::Take(), Not(Contains(testing::EndsWith("resumed"))));
}

TEST_F(Routines, OneIsNotResumedOnAnotherComponentAfterItsOwnHasGone) {
  // The inner routine runs on b though a launched it. Once b is gone neither "late" nor a's
  // "resumed" may appear.
  a->Launch(a->AwaitOther(b->NoteAfter(Seconds(0.5), "late")));
  b->Owner().Destroy();
  app->Wait(1);
  EXPECT_THAT(Probe::Take(), ElementsAre("b.disable", "b.destroy"));
}

TEST_F(Routines, AFaultEndsTheWholeChainAndNoOtherRoutine) {
  // The fault is thrown a frame later in the inner routine and ends the outer one too, so
  // "resumed" is never noted. The second routine on the same component runs on.
  a->Launch(a->AwaitOther(a->Fail()));
  a->Launch(a->NoteAfter(Seconds(0.5), "other"));
  app->Wait(1);
  EXPECT_THAT(Probe::Take(), ElementsAre("a.other"));
  ExpectError("it broke");
}

}  // namespace
}  // namespace tarovin
