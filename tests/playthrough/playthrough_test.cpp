/*
 * Plays the activities of content/catalogue.json through the app, one test per activity and
 * language, and compares the result on the server with the tally of the solver. The rows are read
 * when the suite is instantiated, so a new line in the catalogue brings two tests with it. The
 * server is asked after the way back to the list.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

struct Row {
  int number;
  std::string family;
  std::string language;

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.number << row.language; }
};

std::vector<Row> EveryActivityInBothLanguages() {
  std::vector<Row> rows;
  for (const auto& line :
       nlohmann::json::parse(std::ifstream(TAROVIN_SOURCE_DIR "/content/catalogue.json"))) {
    const std::string family = Split(line.at("template").get<std::string>(), '/').front();
    for (const char* language : {"ptbr", "en"})
      rows.push_back({line.at("number"), family, language});
  }
  return rows;
}

class Playthrough : public ActivityTest, public testing::WithParamInterface<Row> {};

TEST_P(Playthrough, ReachesTheEndScreenAndTheServer) {
  const auto& row = GetParam();
  // TAROVIN_SEED deals other boards.
  const char* seed = std::getenv("TAROVIN_SEED");
  // Without the variable the activity's number is the seed: activity 7 is dealt from seed 7 in
  // both languages, run after run.
  Launch(row.language, {.seed = static_cast<std::uint64_t>(seed ? ParseInt(seed) : row.number)});
  // Only teachers find the bingos on the map, where they call them for the class.
  LogIn(row.family == "bingo" ? "carla" : "ana");
  OpenActivity(row.number);

  const Tally expected = Solve(ActivityDigits(row.number) + "-" + row.language);
  BackToList();

  const auto results = server.Results();
  // A game sent twice fails here. It is an ASSERT because the lines below index the first result.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].activityId, 1000 + row.number);
  EXPECT_EQ(results[0].hits, expected.hits);
  EXPECT_EQ(results[0].errors, expected.errors);
  // A tally that is not scored passes without reaching necessaryHits.
  EXPECT_TRUE(!expected.scored || expected.hits >= ActivityNumbered(row.number)->necessaryHits)
      << "it would earn no star";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Playthrough, testing::ValuesIn(EveryActivityInBothLanguages()),
                         [](const auto& test) {
                           return fmt::format("{}_{}_{}", Replace(test.param.family, "-", "_"),
                                              ActivityDigits(test.param.number),
                                              test.param.language);
                         });

}  // namespace
}  // namespace tarovin
