#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/web/packed_job.h"

namespace tarovin::platform {
namespace {

// A job with a mark of each kind, as the web painter sends it. The page reads the same numbers and
// texts back in tests/browser/marks.test.js, so that both ends must change together.
TEST(PackedJob, PacksEachKindAsThePageReadsIt) {
  const Rect screen{0, 0, 200, 100};
  const Color teal{0.2f, 0.6f, 0.4f, 1};
  const std::vector<Mark> marks{
      {PictureMark{"islands/rio", {1, 0.6f, 0.2f, 1}, false, true},
       {-10, -5, 20, 10},
       {2, 0, 0, 2, 100, 50},
       screen,
       0.5f,
       true},
      {BoxMark{6, kWhite, {0, 0, 0, 0.5f}, 2, teal}, screen, {}, screen, 1, false, true},
      {TextMark{std::string("Olá,\0 mundo", 12), Font::Reading, 30, teal, 3, kWhite},
       {-4.5f, -10.5f, 60, 45},
       {1, 0, 0, 1, 20, 70},
       {10, 10, 50, 50},
       0.25f},
      {PolygonMark{{{0, 0}, {4, 0}, {4, 3}}, {1, 0, 0, 0.75f}},
       {0, 0, 4, 3},
       {0, -1, 1, 0, 150, 20},
       screen},
      // Outside the damage: left out.
      {BoxMark{0, teal, teal}, {300, 0, 10, 10}, {}, {0, 0, 400, 100}},
  };
  const PackedJob job(marks, {screen});

  const auto fixture = nlohmann::json::parse(
      std::ifstream(TAROVIN_SOURCE_DIR "/tests/browser/packed_job.json"), nullptr, false);
  ASSERT_FALSE(fixture.is_discarded());
  const std::vector<float> numbers(job.Numbers().begin(), job.Numbers().end());
  EXPECT_EQ(numbers, fixture["numbers"].get<std::vector<float>>())
      << nlohmann::json(numbers).dump();
  EXPECT_EQ(job.Texts(), fixture["texts"].get<std::string>());
}

}  // namespace
}  // namespace tarovin::platform
