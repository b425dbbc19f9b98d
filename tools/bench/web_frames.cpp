/*
 * Has a Node script play the web player in Chromium and turns what it prints into figures. Each
 * line of its output is one JSON object: a measured screen, an error, or the sign that it is done.
 * Every screen gets its own p99, while the frames of moving masks are gathered from all screens
 * for one last figure.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/measurements.h"
#include "bench/process.h"
#include "engine/fault.h"

namespace tarovin::bench {
namespace {

constexpr double kFrameTarget = 16.7;
/// While the mask of a change of screen moves, no frame may be this long.
constexpr double kMaskTarget = 50;
constexpr const char* kScript = "tools/bench/web/phone_frames.js";

}  // namespace

Figures MeasureWebFrames() {
  const std::string prefix = "p99 frame, phone, ";
  if (!std::filesystem::exists("build/web/site/app.wasm")) {
    return {
        {prefix + "web player", std::nullopt, kFrameTarget, "ms", "not built: use ./run build"}};
  }
  Child script({"node", kScript});
  Figures figures;
  std::vector<double> maskFrames;
  // Only the "done" row ends the loop normally. If the script stops without it, ReadLine throws,
  // so a partial run gives no figures.
  for (;;) {
    const auto row = nlohmann::json::parse(script.ReadLine());
    if (row.contains("error")) {
      throw Fault("the web player in Chromium: {}", row["error"].get<std::string>());
    }
    if (row.contains("done")) break;
    const auto frames = row["frames"].get<std::vector<double>>();
    const auto moving = row["maskFrames"].get<std::vector<double>>();
    maskFrames.insert(maskFrames.end(), moving.begin(), moving.end());
    figures.push_back(P99(prefix + row["name"].get<std::string>(), frames, kFrameTarget));
  }
  // max_element would return the end iterator for an empty list, which must not be read.
  if (maskFrames.empty()) throw Fault("no frame was painted while the mask moved");
  const double worst = *std::max_element(maskFrames.begin(), maskFrames.end());
  figures.push_back({"worst frame, phone, while the mask moves", worst, kMaskTarget, "ms",
                     fmt::format("{} frames", maskFrames.size())});
  return figures;
}

}  // namespace tarovin::bench
