#include "core/data_holder.h"
#include "core/director.h"
#include "core/scenes_transitioner.h"
#include "scenes/kit/persistent.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

class Transitions : public SceneTest {
 protected:
  Transitions() {
    for (const std::string name : {"First", "Second", "Slow"}) {
      Scenes().Register(name, [name](SceneBuilder& scene) {
        kit::AddMask(scene);
        kit::AddDataHolder(scene);
        // As a screen that fetches its content says when it is created.
        if (name == "Slow") ScenesTransitioner::OnMaskCanvas()->haveToUnload = true;
      });
    }
    Scenes().Load("First");
    app->Until("First");
  }

  static void Go(const std::string& scene) {
    ScenesTransitioner::OnMaskCanvas()->Launch(ScenesTransitioner::LoadScene(scene));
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

TEST_F(Transitions, AnUnknownSceneLeavesTheScreenWorking) {
  Go("Nowhere");
  app->Wait(1);
  EXPECT_TRUE(Director().IsPlaying());
  ExpectError("there is no scene \"Nowhere\"");
}

}  // namespace
}  // namespace tarovin
