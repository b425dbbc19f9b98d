/*
 * Shows scenes made from the kit in the test app and checks that they come to rest, fit other
 * screen shapes and give way to a popup. The first two tests use the gallery; the third builds a
 * scene with one button under a popup.
 */
#include "engine/camera.h"
#include "scenes/gallery.h"
#include "scenes/theme.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using Kit = SceneTest;

TEST_F(Kit, TheGalleryIsTidyAndThenStandsStill) {
  Show(BuildGallery);
  app->Tap("Remember");
  app->Tap("Name");
  app->Type("João");
  ExpectTidyScreen("gallery");

  app->paints = true;
  // Time for the typing to settle, since Frame's answer is about a screen at rest.
  app->Wait(0.5);
  EXPECT_GT(app->engine.Frame(app->frameSeconds), 0) << "a screen at rest lets the player sleep";
}

TEST_F(Kit, OtherScreenShapesGetBarsOfTheScenesColorAndTabletsAFrame) {
  struct Case {
    Vec2 screen;
    bool handheld;
    Rect view;
    bool framed;
  };
  // The view keeps 16:9. A width of 1024 gives a height of 576 and leaves (768 - 576) / 2 = 96
  // above and below; a height of 1080 gives a width of 1920 and leaves 240 on either side. The
  // frame is expected on the handheld with bars above and below, not on the one with bars at the
  // sides.
  for (const Case& test : {Case{{1024, 768}, true, {0, 96, 1024, 576}, true},
                           {{1024, 768}, false, {0, 96, 1024, 576}, false},
                           {{2400, 1080}, true, {240, 0, 1920, 1080}, false}}) {
    Restart({.size = test.screen, .handheld = test.handheld});
    Show(BuildGallery);
    const Camera& view = *Camera::Main();
    EXPECT_EQ(view.ScreenRect(), test.view);

    const Camera& bars = *Find("BarsCamera")->Get<Camera>();
    EXPECT_EQ(bars.ScreenRect(), Rect::Between({}, test.screen));
    EXPECT_EQ(bars.background, theme::kBrand.deep);
    // The frame's bands lie in the bars: both cameras draw at one scale.
    EXPECT_NEAR(bars.orthographicSize / view.orthographicSize, test.screen.y / test.view.height,
                1e-3);
    EXPECT_EQ(static_cast<bool>(Find("Moldura")), test.framed);
  }
}

TEST_F(Kit, APopupTakesEveryPressAndKey) {
  int clicks = 0;
  Ref<Object> popup;
  Show([&](SceneBuilder& scene) {
    Button& button = kit::IconButton(scene.Stage(), "Under", "home", {-800, 0}, theme::kBrand);
    button.onClick.Add(button, [&] { ++clicks; });
    popup = kit::Popup(scene.Stage(), "Popup", {600, 400}, theme::kBrand).root;
  });
  // This click shows that the button works. The key and the tap at its place must then leave the
  // count at 1.
  app->Tap("Under");
  popup->SetActive(true);
  app->Key("Space");
  app->Tap(Driver::ScreenPointOf(*Find("Under")));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(app->CanTap("Under"));
}

}  // namespace
}  // namespace tarovin
