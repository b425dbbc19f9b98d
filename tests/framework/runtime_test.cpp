/*
 * Checks the order in which the runtime calls an activity's hooks, moves the banners and counts
 * hits and misses. Two managers that note their steps are placed in the scene, and Judge raises
 * the same event that a board raises with its verdict. The resulting routine runs on the checks
 * component while the app waits, and the notes show the score at each step.
 */
#include "framework/activity/runtime.h"

#include "core/director.h"
#include "core/event_list.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each step that it is asked for, with the hits and misses at that moment.
struct NotingManager : NeltoExtensionActivityConfiguration, IFinalization {
  std::vector<std::string> steps;

  // A coroutine, so the step is noted when the runtime runs the routine and not when it asks for
  // it. The score is therefore that of the running moment.
  Routine Note(std::string step) {
    steps.push_back(fmt::format("{} {}/{}", step, Play::Hits(), Play::Misses()));
    co_await NextFrame();
  }
  Routine startUpInitial() override { return Note("start"); }
  Routine startUpEnd() override { return Note("started"); }
  Routine updateCorrectInitial() override { return Note("right"); }
  Routine updateCorrectEnd() override { return Note("next"); }
  Routine updateWrongInitial() override { return Note("wrong"); }
  Routine updateWrongEnd() override { return Note("again"); }
  Routine Finalization() override { return Note("end"); }
};

class Runtime : public BoardTest {
 protected:
  void SetUp() override {
    // Two empty missions are dealt, so the second hit ends the activity. The manager added later
    // is enabled later, and so is the one that takes part.
    Deal({{}, {}}, [this](SceneBuilder& scene, const ActivityEntry&) {
      earlier = scene.Add("Earlier").Add<NotingManager>();
      manager = scene.Add("NextMission").Add<NotingManager>();
      scene.Add("feedback_correct", {}, {400, 120});
      scene.Add("feedback_wrong", {}, {400, 80});
    });
    NeltoActivityConfiguration::Instance().startUp();
    app->Wait(0.1);
  }

  void Judge(bool right, double wait = 2) {
    Component& checks = NeltoChecksConfiguration::Instance();
    checks.Launch(Events()._evento_verificaAcerto.Raise(right));
    app->Wait(wait);
  }

  Ref<NotingManager> earlier;
  Ref<NotingManager> manager;
};

TEST_F(Runtime, HooksComeAroundTheCountsAndTheLastHitEndsTheActivity) {
  for (const bool right : {false, true, true}) Judge(right);
  // A miss is counted between "wrong" and "again", a hit between "right" and "next". The last hit
  // calls "end" in place of "next", with the score at 2/1.
  EXPECT_THAT(manager->steps, ElementsAre("start 0/0", "started 0/0", "wrong 0/0", "again 0/1",
                                          "right 0/1", "next 1/1", "right 1/1", "end 2/1"));
  EXPECT_EQ(app->platform.played.back(), "Effects/right");
  EXPECT_TRUE(Director().IsPaused()) << "only a hook starts play again";
}

TEST_F(Runtime, AMissCountsBeforeItsBannerAndAHitAfter) {
  Judge(false, 0.8);
  // At 0.8 seconds the banner is up by its own height, 80 here and 120 for a hit. The miss is
  // already counted by then, but the hit is not.
  EXPECT_FLOAT_EQ(Find("feedback_wrong")->position.y, 80);
  EXPECT_EQ(Play::Misses(), 1);
  app->Wait(1);

  Judge(true, 0.8);
  EXPECT_FLOAT_EQ(Find("feedback_correct")->position.y, 120);
  EXPECT_EQ(Play::Hits(), 0);
}

TEST_F(Runtime, OnlyTheManagerEnabledLastTakesPart) {
  EXPECT_THAT(earlier->steps, IsEmpty());
  earlier->SetEnabled(false);
  // Enabling it again makes it the latest one, so it takes over from `manager` for the next
  // verdict.
  earlier->SetEnabled(true);
  manager->steps.clear();
  Judge(false);
  EXPECT_THAT(earlier->steps, ElementsAre("wrong 0/0", "again 0/1"));
  EXPECT_THAT(manager->steps, IsEmpty());
}

TEST_F(Runtime, LeavingUnderABannerEndsTheSequenceQuietly) {
  Judge(true, 0.5);
  // The routine is in the middle of the banner here. The manager stands outside this object, so
  // its notes can still be read, and no step may follow "right".
  Find("PaiControleAtividade")->Destroy();
  app->Wait(2);
  EXPECT_EQ(manager->steps.back(), "right 0/0");
}

}  // namespace
}  // namespace tarovin
