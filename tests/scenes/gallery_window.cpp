// The gallery of the kit and the mascots in a real window, to lay beside the driver's screenshot of
// it and measure a bare screen of our own: `tarovin-gallery`.

#include <filesystem>
#include <iostream>

#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"
#include "scenes/gallery.h"

int main() {
  using namespace tarovin;
  try {
    const auto folder = std::filesystem::temp_directory_path() / "tarovin-gallery";
    platform::DesktopPlatform desktop({folder.string()});
    Engine engine(desktop.GetServices());
    Scenes().Register("Gallery", BuildGallery);
    Scenes().Load("Gallery");
    desktop.Run(engine);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
