/*
 * Posts activity results as pupils and teachers and reads back what the server makes of them:
 * stars, finished guides, points and jigsaw pieces. `Post` and `MovePieces` change the state,
 * while `Positions`, `FirstActivityOnTheMap` and `Column` reduce the replies to values that are
 * easy to compare. The server keeps its progress from one request to the next within a test, so
 * the order of the posts matters and many expectations build on the steps before them. The last
 * test restarts the server over a data folder to see that the progress is kept.
 */
#include "server_fixture.h"

namespace tarovin::server {
namespace {

// Results under this guide count towards the map's stars and a pupil's jigsaw; those under guide
// 101 do not.
constexpr int kExplore = 1;
constexpr const char* kPuzzle = "/v1/gamifications/puzzle/area/1";

class ServerProgress : public ServerFixture {
 protected:
  // `hits` is raw JSON so that a test can also post values that are not whole numbers. The times
  // are fixed at 12 and 3, which the check of the recorded results relies on.
  Reply Post(const std::string& user, int guide, int activity, json hits, int errors = 0) {
    const json log = {{"GuideId", guide}, {"ActivityId", activity}, {"Hits", hits},
                      {"Errors", errors}, {"TotalTime", 12},        {"PausedTime", 3}};
    // Only carla posts as a teacher; any other name goes to the pupils' address.
    const std::string role = user == "carla" ? "teacher" : "student";
    return Send("POST", "/v1/" + role + "/activities/log/", server_->TokenFor(user), log.dump());
  }

  int MovePieces(const std::vector<std::pair<int, int>>& moves) {
    // Starts as an explicit array, so that no moves are sent as [] and not as null.
    json list = json::array();
    for (const auto& [piece, position] : moves) {
      list.push_back({{"Piece", piece}, {"Position", position}});
    }
    return Send("PUT", kPuzzle, server_->TokenFor("ana"), list.dump()).status;
  }

  // One entry for each piece won, in the server's order; 0 means that the piece is still in the
  // tray.
  std::vector<int> Positions() {
    return Column(Get("ana", kPuzzle).Json()["PieceContent"], "Position");
  }

  json FirstActivityOnTheMap(const std::string& user) {
    return Get(user, "/v1/activities/").Json()["AreaContent"][0]["ActivityContent"][0];
  }

  static std::vector<int> Column(const json& records, const char* key) {
    std::vector<int> values;
    // `at` throws when a record lacks the key, so a missing field fails the test instead of
    // passing as a default.
    for (const json& record : records) values.push_back(record.at(key));
    return values;
  }
};

TEST_F(ServerProgress, ListsFollowTheCatalogue) {
  // Pupils meet the bingos, which are played by the whole class, in guides only.
  json areas = Get("ana", "/v1/activities/").Json()["AreaContent"];
  EXPECT_EQ(Column(areas, "AreaId"), std::vector({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Column(areas[0]["ActivityContent"], "ActivityId"), std::vector({1001, 1009}));
  // An area without activities for pupils stays in the list, with an empty array and not null.
  EXPECT_EQ(areas[7]["ActivityContent"], json::array());
  areas = Get("carla", "/v1/activities/").Json()["AreaContent"];
  EXPECT_EQ(Column(areas[0]["ActivityContent"], "ActivityId"), std::vector({1001, 1002, 1009}));
  EXPECT_EQ(Column(areas[7]["ActivityContent"], "ActivityId"), std::vector({1010}));

  json guides = Get("ana", "/v1/guides/").Json();
  // Must hold before the guides are picked by index below.
  ASSERT_EQ(Column(guides, "GuideCategoryId"), std::vector({1, 1, 2, 2, 2}));
  EXPECT_EQ(guides[0]["Sequential"], true);
  EXPECT_EQ(Column(guides[0]["ActivityContent"], "ActivityNumber"), std::vector({1, 9}));
  EXPECT_EQ(Column(guides[2]["ActivityContent"], "ActivityNumber"), std::vector({2, 3, 5, 6}));
  // A song's caller counts no hits, so only the guide that pupils alone see, who play it on a
  // card, holds it.
  EXPECT_EQ(Column(guides[3]["ActivityContent"], "ActivityNumber"), std::vector({7}));
  EXPECT_EQ(Column(guides[4]["ActivityContent"], "ActivityNumber"), std::vector({10}));
  EXPECT_EQ(Column(Get("carla", "/v1/guides/?classId=11").Json(), "Id"),
            std::vector({101, 102, 103, 104}));

  // This catalogue leaves most book guides empty, and one teacher guide is for older classes.
  EXPECT_EQ(Get("davi", "/v1/guides/amount/?classId=12").Json(),
            json({{"Teacher", 4}, {"Book", 1}, {"Ondrel", 3}}));
  EXPECT_EQ(Get("davi", "/v1/guides/?classId=31").Json().size(), 5u);
}

TEST_F(ServerProgress, StarsFollowHitsAndErrorsAndTheBestRunCounts) {
  // `best` is the highest star count so far: the last run earns two stars, but the map keeps the
  // three of the run before it.
  const struct {
    int hits, errors, stars, best;
  } runs[] = {{4, 0, 0, 0}, {5, 3, 1, 1}, {5, 1, 2, 2}, {6, 0, 3, 3}, {5, 2, 2, 3}};
  for (const auto& run : runs) {
    json reply = Post("ana", kExplore, 1001, run.hits, run.errors).Json();
    EXPECT_EQ(reply["Star"], run.stars);
    // One star is enough to finish; four hits earn none, even without errors.
    EXPECT_EQ(reply["Finished"], run.stars > 0);
    EXPECT_EQ(FirstActivityOnTheMap("ana")["Star"], run.best);
  }
  EXPECT_EQ(FirstActivityOnTheMap("bia")["Star"], 0);
  // Results are kept in the order of posting, so index 1 is the run with five hits and three
  // errors. The run without a star before it is recorded as well.
  EXPECT_EQ(server_->Results().at(1), (PostedResult{"ana", kExplore, 1001, 5, 3, 12, 3}));
}

TEST_F(ServerProgress, AGuideKeepsItsOwnProgressAndGivesNoPoints) {
  // Looks at the first activity of the first guide in the given list.
  const auto finished = [&](const char* path) {
    return Get("ana", path).Json()[0]["ActivityContent"][0]["Finished"];
  };
  Post("ana", 101, 1001, 2);
  EXPECT_EQ(finished("/v1/guides/"), false);
  EXPECT_EQ(Post("ana", 101, 1001, 5).Json().at("AttPoints"), nullptr);
  // A worse run afterwards must not undo the finished state.
  Post("ana", 101, 1001, 0);
  EXPECT_EQ(finished("/v1/guides/"), true);
  EXPECT_EQ(finished("/v1/guides/ondrel/"), false);
  EXPECT_EQ(FirstActivityOnTheMap("ana")["Star"], 0);
  EXPECT_EQ(Get("ana", kPuzzle).Json()["Points"], 0);
  // A teacher gets no points, even under the guide that gives them to pupils.
  EXPECT_EQ(Post("carla", kExplore, 1001, 5).Json().at("AttPoints"), nullptr);
  // The same activity under the same guide is refused when a pupil posts it.
  EXPECT_EQ(Post("carla", kExplore, 1002, 9).Json().at("Star"), 3);
}

TEST_F(ServerProgress, APupilsCardOfASongEarnsItsGuide) {
  constexpr int kCards = 106;
  EXPECT_EQ(Post("ana", kCards, 1010, 8).Json()["Star"], 3);
  const json guides = Get("ana", "/v1/guides/").Json();
  EXPECT_EQ(guides.back()["Id"], kCards);
  EXPECT_EQ(guides.back()["ActivityContent"][0]["Finished"], true);
  // This guide is for pupils alone, so the teacher is refused outright.
  EXPECT_EQ(Post("carla", kCards, 1010, 8).status, 403);
}

TEST_F(ServerProgress, ImpossibleResultsAreNotRecorded) {
  // 400 marks a combination that does not exist, such as an unknown activity or one that the guide
  // lacks. 403 marks a guide that exists but is closed to this user, as 101 is to bia and open to
  // ana.
  EXPECT_EQ(Post("ana", kExplore, 1999, 5).status, 400);
  EXPECT_EQ(Post("ana", 999, 1001, 5).status, 400);
  EXPECT_EQ(Post("ana", 101, 1004, 5).status, 400);
  EXPECT_EQ(Post("ana", 105, 1008, 5).status, 403);
  EXPECT_EQ(Post("bia", 101, 1001, 5).status, 403);
  EXPECT_EQ(Post("ana", kExplore, 1002, 9).status, 400);
  EXPECT_EQ(Post("ana", 104, 1010, 8).status, 400);
  // 1LL << 32 is there because it would turn into a plausible 0 if it were cut down to 32 bits.
  for (const json& hits : json{-1, 1.5, "5", nullptr, 1LL << 32}) {
    EXPECT_EQ(Post("ana", kExplore, 1001, hits).status, 400) << hits;
  }
  // Checked once at the end, so it covers every refused post above.
  EXPECT_TRUE(server_->Results().empty());
}

TEST_F(ServerProgress, EvenTheWeakestRunsFillTheJigsaw) {
  const auto points = [](bool won, int before, int after) {
    return json{
        {"WonPiece", won}, {"PreviousPoints", before}, {"Points", after}, {"MaxPoints", 100}};
  };
  // Nine errors keep a winning run at its lowest yield, 50 points.
  const auto run = [&](int hits) {
    return Post("ana", kExplore, 1001, hits, 9).Json()["AttPoints"];
  };
  EXPECT_EQ(run(4), points(false, 0, 0));
  // Two runs make the 100 points of a piece, so six pieces take twelve runs. The count falls back
  // to 0 after each piece but the last, where it stays at 100.
  for (int piece = 1; piece <= 6; ++piece) {
    EXPECT_EQ(Get("ana", kPuzzle).Json()["FinishedPuzzle"], false);
    EXPECT_EQ(run(5), points(false, 0, 50));
    EXPECT_EQ(run(5), points(true, 50, piece == 6 ? 100 : 0));
  }
  // With the jigsaw complete, a further run changes nothing and wins no piece.
  EXPECT_EQ(run(5), points(false, 100, 100));
  EXPECT_EQ(Get("ana", kPuzzle).Json()["FinishedPuzzle"], true);
  EXPECT_EQ(Positions().size(), 6u);
  // An area where nothing is won yet answers with an empty list; an area that does not exist
  // answers with 404.
  EXPECT_EQ(Get("ana", "/v1/gamifications/puzzle/area/2").Json()["PieceContent"], json::array());
  EXPECT_EQ(Get("ana", "/v1/gamifications/puzzle/area/9").status, 404);
}

TEST_F(ServerProgress, ALayoutIsCheckedWhole) {
  // Three runs win exactly two pieces, as the first step below confirms.
  for (int run = 0; run < 3; ++run) Post("ana", kExplore, 1001, 5);
  // Each step starts from the positions that the one before it left. Slots run from 1 to 6, and 0
  // is the tray. The swap shows that a list is judged by its end result: taken one by one, piece 1
  // would land on slot 6 while piece 2 still lay there. A refused list must change nothing, even
  // where its first move alone would be allowed.
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> moves;
    int status;
    std::vector<int> positions;
  } steps[] = {
      {"nothing moved", {}, 200, {0, 0}},
      {"both laid", {{2, 6}, {1, 4}}, 200, {4, 6}},
      {"swapped", {{1, 6}, {2, 4}}, 200, {6, 4}},
      {"onto a piece that stays", {{1, 4}}, 400, {6, 4}},
      {"a piece not won", {{1, 1}, {3, 2}}, 400, {6, 4}},
      {"no such piece", {{0, 1}}, 400, {6, 4}},
      {"no such slot", {{1, 7}}, 400, {6, 4}},
      {"one piece twice", {{1, 1}, {1, 2}}, 400, {6, 4}},
      {"back to the tray", {{1, 0}}, 200, {0, 4}},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(MovePieces(step.moves), step.status) << step.what;
    EXPECT_EQ(Positions(), step.positions) << step.what;
  }
}

TEST_F(ServerProgress, ProgressAndTokensSurviveARestart) {
  options_.dataDir = scratch_;
  Restart();
  // Issued before the second restart and used after it, so the token itself has to stay valid.
  const std::string token = server_->TokenFor("ana");
  Post("ana", kExplore, 1001, 5);
  Post("ana", kExplore, 1009, 5);
  MovePieces({{1, 3}});

  Restart();
  // The two runs earned 140 points: 100 went into the piece that is laid at 3, and 40 are left.
  EXPECT_EQ(Send("GET", kPuzzle, token).Json()["Points"], 40);
  EXPECT_EQ(Positions(), std::vector({3}));
  EXPECT_EQ(FirstActivityOnTheMap("ana")["Star"], 3);
}

}  // namespace
}  // namespace tarovin::server
