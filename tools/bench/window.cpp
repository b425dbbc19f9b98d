#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "bench/demo.h"
#include "bench/measurements.h"
#include "engine/fault.h"
#include "platform/native/folders.h"

namespace tarovin::bench {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kLaunches = 5;
/// Long enough for the intro to end and the login screen to come to rest.
constexpr auto kSettling = 8s;
constexpr auto kResting = 5s;

/// An X server that keeps its pixels in a file. While it lives, programs that we start open on it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& folder)
      : pixels_(folder / "Xvfb_screen0"),
        server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder,
                 "-nolisten", "tcp", "-nocursor", "-noreset"}) {
    setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), /*replace=*/1);
  }

  /// Whether a line across the middle has more colours than an empty window would.
  bool ShowsPicture() const {
    std::uint32_t line[1280] = {};
    std::ifstream file(pixels_, std::ios::binary);
    file.seekg(-360 * static_cast<std::streamoff>(sizeof line), std::ios::end);
    file.read(reinterpret_cast<char*>(line), sizeof line);
    return std::set(std::begin(line), std::end(line)).size() >= 4;
  }

 private:
  fs::path pixels_;
  Child server_;
};

/// One launch of the desktop player, as its first on this machine.
class Launch {
 public:
  Launch(const Demo& demo, const fs::path& folder)
      : display_(Prepared(demo, folder)),
        start_(SecondsOn(CLOCK_MONOTONIC)),
        player_({platform::ProgramFolder() / "tarovin", "--config", folder / "config.json",
                 "--data-dir", folder / "data"}) {}

  double SecondsToFirstPicture() const {
    for (;; std::this_thread::sleep_for(2ms)) {
      const double seconds = SecondsOn(CLOCK_MONOTONIC) - start_;
      if (display_.ShowsPicture()) return seconds;
      if (seconds > 10) throw Fault("the desktop player shows nothing");
    }
  }

  const Child& Player() const { return player_; }

 private:
  static fs::path Prepared(const Demo& demo, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "config.json") << demo.configuration;
    return folder;
  }

  VirtualDisplay display_;
  double start_;
  Child player_;
};

}  // namespace

Figures MeasureWindow() {
  const fs::path folder = "build/bench";
  const Demo demo;
  std::vector<double> starts(kLaunches);
  for (double& seconds : starts) seconds = Launch(demo, folder).SecondsToFirstPicture();
  std::sort(starts.begin(), starts.end());

  const Launch launch(demo, folder);
  const Child& player = launch.Player();
  std::this_thread::sleep_for(kSettling);
  const double before = player.CpuSeconds();
  std::this_thread::sleep_for(kResting);
  const double busy = (player.CpuSeconds() - before) / kResting.count();

  return {{"Desktop player, first picture", starts[kLaunches / 2], 0.25, "s",
           fmt::format("by the wall clock, median of {} launches", kLaunches)},
          {"Desktop player, share of a core at rest", 100 * busy, 1, "%", "on the login screen"},
          {"Desktop player, memory at rest", ResidentMiB(player.Id()), 70, "MiB",
           "on the login screen"}};
}

}  // namespace tarovin::bench
