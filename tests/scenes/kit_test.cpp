#include "engine/camera.h"
#include "scenes/gallery.h"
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
  app->Wait(0.5);
  EXPECT_GT(app->engine.Frame(app->frameSeconds), 0) << "a screen at rest lets the player sleep";
}

TEST_F(Kit, OtherScreenShapesGetBars) {
  for (const auto& shape : {std::pair<Vec2, Rect>{{1024, 768}, {0, 96, 1024, 576}},
                            {{2400, 1080}, {240, 0, 1920, 1080}}}) {
    Restart({.size = shape.first});
    Show(BuildGallery);
    EXPECT_EQ(Camera::Main()->ScreenRect(), shape.second);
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
  app->Tap("Under");
  popup->SetActive(true);
  app->Key("Space");
  app->Tap(Driver::ScreenPointOf(*Find("Under")));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(app->CanTap("Under"));
}

}  // namespace
}  // namespace tarovin
