#include "bench/table.h"

#include <fmt/core.h>

#include <cstdio>

namespace tarovin::bench {
namespace {

constexpr const char* kRow = "{:<46}{:>11}{:>10}  {:<5}{}\n";

}  // namespace

void PrintHeader() {
  fmt::print(
      "Frames and scenes are timed by the CPU time of the app's thread, so a busy machine adds\n"
      "little. p99 is the most that 99 in 100 of the frames that change the screen take.\n"
      "The screen is 1280x720 unless a line says otherwise.\n\n");
  fmt::print(kRow, "FIGURE", "MEASURED", "TARGET", "MET", "");
}

void Print(const Figures& figures) {
  for (const auto& [name, value, target, unit, note] : figures) {
    const char* met = !value ? "-" : *value <= target ? "yes" : "NO";
    const int decimals = target < 2 ? 2 : 1;
    const std::string measured = value ? fmt::format("{:.{}f} {}", *value, decimals, unit) : "-";
    fmt::print(kRow, name, measured, fmt::format("{} {}", target, unit), met, note);
  }
  std::fflush(stdout);
}

}  // namespace tarovin::bench
