/*
 * Sets up the app from the command line, then answers each non-blank line of standard input with
 * one line of JSON. A failed command is answered and the loop goes on, while a failure in setting
 * up goes to standard error with exit code 1.
 */
#include <iostream>

#include "app/main/launch_options.h"
#include "driver/commands.h"

namespace tarovin {
namespace {

Vec2 ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  // Gives 0 unless there are exactly two parts. An empty optional also compares below 1, so
  // "1280", "1280x" and "0x720" all fail the one test.
  const auto side = [&](std::size_t i) { return sides.size() == 2 ? TryParseInt(sides[i]) : 0; };
  if (side(0) < 1 || side(1) < 1) throw Fault("\"{}\" is not a size such as 1280x720.", text);
  return {static_cast<float>(*side(0)), static_cast<float>(*side(1))};
}

}  // namespace
}  // namespace tarovin

int main(int argc, char** argv) {
  using namespace tarovin;

  LaunchOptions launch;
  platform::HeadlessOptions options;
  std::string size = "1280x720";
  CLI::App commandLine("Tarovin without a window: one command a line in, one line of JSON out");
  launch.AddTo(commandLine);
  commandLine.add_option("--seed", options.seed, "The same seed and commands give the same run");
  commandLine.add_option("--size", size, "The screen, as WxH")->capture_default_str();
  commandLine.add_flag("--handheld", options.handheld, "Be a phone or a tablet");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Configuration configuration = launch.ReadConfiguration();
    options.size = ParseSize(size);
    options.dataDir = launch.DataFolder();
    Driver driver(options);
    StartApp(std::move(configuration));
    driver.Step();
    // The quit flag is tested first, so no further line is read once the app has asked to quit.
    for (std::string line; !driver.platform.quitRequested && std::getline(std::cin, line);) {
      // The flush in endl matters to a program that waits for each answer through a pipe.
      if (!Trim(line).empty()) std::cout << RunCommand(driver, line) << std::endl;
    }
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
