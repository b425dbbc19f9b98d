#include "scenes/kit/basics.h"
#include "scenes/kit/persistent.h"
#include "scenes/screens.h"

namespace tarovin {

void RegisterStartScreen(Entry /*entry*/) {
  Scenes().Register(kStartScene, [](SceneBuilder& scene) {
    kit::Screen(scene, "Menu");
    kit::Picture(scene.Stage(), "Brand/logo", {0, 160}, {1000, 320});
    kit::AddMask(scene);
    kit::AddMusic(scene);
  });
}

}  // namespace tarovin
