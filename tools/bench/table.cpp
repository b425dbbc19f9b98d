/*
 * Reduces lists of frame times to figures and prints figures as rows of a table. The header and
 * the rows go through the same format, which keeps their columns aligned.
 */
#include "bench/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "engine/fault.h"

namespace tarovin::bench {
namespace {

constexpr const char* kRow = "{:<46}{:>11}{:>10}  {:<5}{}\n";

}  // namespace

Figure P99(const std::string& name, std::vector<double> frames, double target) {
  if (frames.empty()) throw Fault("no frame was painted for \"{}\"", name);
  std::sort(frames.begin(), frames.end());
  // The rank is 99% of the count, rounded up, less one for the index. Of 200 frames it takes index
  // 197, with two slower ones after it; a single frame gives index 0.
  const double p99 = At(frames, (Count(frames) * 99 + 99) / 100 - 1);
  return {name, p99, target, "ms",
          fmt::format("median {:.1f}, worst {:.1f}, {} frames", frames[frames.size() / 2],
                      frames.back(), frames.size())};
}

void PrintHeader() {
  fmt::print(
      "Frames and scenes are timed by the CPU time of the app's thread, so a busy machine adds\n"
      "little. p99 is the most that 99 in 100 of the frames that change the screen take.\n"
      "The screen is 1280x720 unless a line says otherwise.\n"
      "The phone lines play the web player in Chromium at 844x390 with touch, two pixels a point\n"
      "and the CPU slowed four times, timed by the clock of the browser's main thread.\n\n");
  fmt::print(kRow, "FIGURE", "MEASURED", "TARGET", "MET", "");
}

void Print(const Figures& figures) {
  for (const auto& [name, value, target, unit, note] : figures) {
    // Reaching the target exactly still meets it.
    const char* met = !value ? "-" : *value <= target ? "yes" : "NO";
    // Small targets need the finer step: against 1.5 a value shows as 1.23, against 16 as 9.4.
    const int decimals = target < 2 ? 2 : 1;
    const std::string measured = value ? fmt::format("{:.{}f} {}", *value, decimals, unit) : "-";
    fmt::print(kRow, name, measured, fmt::format("{} {}", target, unit), met, note);
  }
  std::fflush(stdout);
}

}  // namespace tarovin::bench
