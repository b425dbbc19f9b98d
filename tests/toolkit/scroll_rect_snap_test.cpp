/*
 * Checks that a row of snapping buttons opens on the remembered one, rests while dragged and
 * glides to the nearest afterwards, and that scroll arrows vanish along with their scrollbar.
 */
#include "toolkit/scroll_rect_snap.h"

#include "support/scene_test.h"

namespace tarovin {
namespace {

using ScrollPiecesTest = SceneTest;

TEST_F(ScrollPiecesTest, TheSnapperOpensOnTheStoredAreaAndSlidesOnlyWhenLetGo) {
  // Has to be stored before Show, as the snapper reads it on opening: button 1 sits at 900, so the
  // panel starts at -900.
  Settings().SetInt("AreaScroller", 1);
  Ref<ScrollRectSnap> snap;
  Show([&](SceneBuilder& scene) {
    snap = scene.Add("Snap").Add<ScrollRectSnap>();
    snap->center = scene.Add("Center");
    snap->panel = scene.Add("Panel");
    for (const float x : {0, 900, 1800})
      snap->bttn.emplace_back(snap->panel->Add("Button", {x, 0}));
  });
  EXPECT_FLOAT_EQ(snap->panel->position.x, -900);

  snap->StartDrag();
  snap->panel->position.x = -1400;
  app->Wait(1);
  EXPECT_FLOAT_EQ(snap->panel->position.x, -1400);

  // At -1400 button 1 is 500 from the center and button 2 only 400, so the panel goes on to -1800.
  snap->EndDrag();
  app->Wait(2);
  EXPECT_NEAR(snap->panel->position.x, -1800, 0.1);
  EXPECT_NEAR(snap->bttn[2]->scale.x, 1, 0.01);
  EXPECT_FLOAT_EQ(snap->bttn[1]->scale.x, 0.5f);
}

TEST_F(ScrollPiecesTest, ArrowsGoWithTheirScrollbar) {
  Show([](SceneBuilder& scene) {
    scene.Add("Scrollbar").Add<ScrollArrowEnabler>().arrows = {scene.Add("Up"), scene.Add("Down")};
  });
  Find("Scrollbar")->SetActive(false);
  EXPECT_FALSE(Find("Up") || Find("Down"));
}

}  // namespace
}  // namespace tarovin
