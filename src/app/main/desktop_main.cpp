/*
 * Runs the app on the desktop: it reads the options and the configuration, starts the app on a new
 * engine, and prints a failure before it exits with 1.
 */
#include <iostream>

#include "app/main/launch_options.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"

int main(int argc, char** argv) {
  using namespace tarovin;

  LaunchOptions options;
  CLI::App commandLine("Tarovin: learning games for young pupils and their teachers");
  options.AddTo(commandLine);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Configuration configuration = options.ReadConfiguration();
    // Declared before the engine, which is built on its services, and so destroyed after it.
    platform::DesktopPlatform desktop({options.DataFolder()});
    Engine engine(desktop.GetServices());
    StartApp(std::move(configuration));
    desktop.Run(engine);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
