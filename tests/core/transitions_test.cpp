#include "core/data_holder.h"
#include "core/director.h"
#include "core/scenes_transitioner.h"
#include "engine/image.h"
#include "scenes/kit/persistent.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

class Transitions : public SceneTest {
 protected:
  Transitions() {
    Register();
    Scenes().Load("First");
    app->Until("First");
  }

  static void Register() {
    for (const std::string name : {"First", "Second", "Slow"}) {
      Scenes().Register(name, [name](SceneBuilder& scene) {
        kit::AddMask(scene);
        kit::AddDataHolder(scene);
        // As a screen that fetches its content says when it is created.
        if (name == "Slow") ScenesTransitioner::OnMaskCanvas()->haveToUnload = true;
      });
    }
  }

  static void Go(const std::string& scene) {
    ScenesTransitioner::OnMaskCanvas()->Launch(ScenesTransitioner::LoadScene(scene));
  }

  static bool Covered() {
    const Ref<Object> cover = Find("Cover");
    return cover && cover->Get<Box>()->color.a == 1;
  }

  /// Runs frame by frame until `scene` is active, and tells whether the mask covered every one.
  bool CoveredUntil(const std::string& scene) {
    bool covered = true;
    for (int frame = 0; frame < 100 && Scenes().Active() != scene; ++frame) {
      covered &= Covered();
      app->Step();
    }
    EXPECT_EQ(Scenes().Active(), scene);
    return covered;
  }

  /// Lets the scene that the last call asked for load.
  void UntilLoaded(const std::string& scene) {
    app->WaitFor(scene, [&] { return Scenes().Active() == scene; });
  }
};

TEST_F(Transitions, OfTwoCallsTheFirstDecidesAndLaterCopiesOfWhatLastsGo) {
  const auto holder = MapDataHolder::Instance();
  Go("Second");
  Go("Slow");
  EXPECT_TRUE(Director().IsStopped());
  app->UntilPlaying();

  EXPECT_EQ(Scenes().Active(), "Second");
  EXPECT_EQ(FindAll<ScenesTransitioner>().size(), 1u);
  EXPECT_THAT(FindAll<MapDataHolder>(), testing::ElementsAre(holder));
}

TEST_F(Transitions, TheMaskStaysUntilTheScreenIsBuilt) {
  Go("Slow");
  app->Wait(10);
  EXPECT_TRUE(Director().IsStopped() && Find("Cover"));

  ScenesTransitioner::OnMaskCanvas()->haveToUnload = false;
  app->Wait(0.3);
  EXPECT_TRUE(Director().IsPlaying() && !Find("Cover"));
}

TEST_F(Transitions, AScreenThatIsLeftWhileItSettlesIsNotUncoveredMeanwhile) {
  // By a transition that a popup let through, or by a load that goes around the transitions.
  for (const bool around : {false, true}) {
    SCOPED_TRACE(around);
    Go("Second");
    UntilLoaded("Second");
    app->Wait(0.1);
    Director().PauseGame();
    around ? Scenes().Load("First") : Go("First");
    EXPECT_TRUE(CoveredUntil("First"));
    app->Wait(0.35);
    EXPECT_TRUE(Covered()) << "the new screen settles first";
    app->UntilPlaying();
    EXPECT_FALSE(Find("Cover"));
  }
}

TEST_F(Transitions, AFirstLoadThatIsOverruledBeforeItSettlesLeavesTheMaskWorking) {
  Restart({});
  Register();
  Scenes().Load("First");
  app->Step();
  Director().PauseGame();
  Go("Second");
  app->UntilPlaying();
  EXPECT_EQ(Scenes().Active(), "Second");
  app->Wait(0.3);
  EXPECT_FALSE(Find("Cover"));
}

TEST_F(Transitions, AScreenLeftBeforeItIsBuiltHoldsBackNoLaterOne) {
  Go("Slow");
  app->Wait(2);
  // Left around the transitions, as for the fault screen, while it still fetches.
  Director().StopGame();
  Scenes().Load("Second");
  app->Wait(1);
  EXPECT_TRUE(Director().IsPlaying() && !Find("Cover"));
}

TEST_F(Transitions, AnUnknownSceneLeavesTheScreenWorking) {
  Go("Nowhere");
  app->Wait(1);
  EXPECT_TRUE(Director().IsPlaying());
  ExpectError("there is no scene \"Nowhere\"");
}

}  // namespace
}  // namespace tarovin
