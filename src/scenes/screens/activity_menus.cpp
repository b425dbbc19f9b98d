#include "scenes/catalogue.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/screens.h"
#include "shell/menu/exit_activity_loader.h"
#include "widgets/screen_fitting.h"

namespace tarovin {
namespace {

/// The bar that is laid over a game scene, in the colors of its activity's area.
void BuildOverlay(SceneBuilder& scene) {
  using kit::MenuButton;
  const ActivityEntry* activity = ActivityOfScene(Scenes().Active());
  kit::MenuBar(scene, activity ? theme::AreaPalette(activity->area) : theme::kBrand,
               {MenuButton::Pause, MenuButton::Settings, MenuButton::Help});
}

/// Seen for a moment between two fades, so it looks like the mask, and its spinner turns over both.
void BuildBackLoader(SceneBuilder& scene) {
  Camera::Main()->Owner().Add<CameraAspectRatio>();
  scene.Add("Sheet", {}, kReferenceSize).Add<Box>(theme::kBrand.soft);
  kit::Spinner(scene.Stage(), "Spinner", {}, 180, theme::kBrand.main).depth = theme::kMaskDepth + 1;
  scene.Add("ExitActivityLoader").Add<ExitActivityLoader>();
}

}  // namespace

void RegisterActivityMenus() {
  Scenes().Register("GameMenu", BuildOverlay);
  Scenes().Register("BingoMenu", BuildOverlay);
  Scenes().Register("BackLoader", BuildBackLoader);
}

}  // namespace tarovin
