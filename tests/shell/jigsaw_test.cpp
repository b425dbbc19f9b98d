/*
 * Drives the jigsaw screen with pointer events on made-up puzzles and checks what lies on the
 * screen and what is sent on leaving. `OpenWith` serves the pieces and opens the scene, `Shown`
 * reads the layout from the objects, and `Sent` reads it from the PUT requests. Slots count from
 * 1, and position 0 means the tray. Loading and saving share the end of their address, so one
 * `Answer` covers both.
 */
#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "shell/jigsaw/jigsaw_builder.h"
#include "shell/jigsaw/jigsaw_piece.h"
#include "shell/listing_test.h"

namespace tarovin {
namespace {

using nlohmann::json;
using Phase = platform::PointerEvent::Phase;
/// From a piece to its position.
using Layout = std::map<int, int>;

class JigsawTest : public ListingTest {
 protected:
  void OpenJigsaw(int areaId = 3) {
    Holder().CurrentArea = std::make_shared<DTOAreaContent>(DTOAreaContent{areaId});
    Open(JigsawScene(areaId));
    app->Wait(1);
  }

  void OpenWith(const std::vector<DTOPieceContent>& pieces, json puzzle = json::object(),
                int areaId = 3) {
    for (const auto& piece : pieces) {
      // `push_back` turns the missing entry from null into an array; without pieces the reply has
      // no "PieceContent" at all.
      puzzle["PieceContent"].push_back({{"Piece", piece.Piece}, {"Position", piece.Position}});
    }
    Answer(fmt::format("puzzle/area/{}", areaId), puzzle.dump());
    OpenJigsaw(areaId);
  }

  // Reads the piece from the name of its sprite and the position from the name of its parent. A
  // parent whose name is no number is a place in the tray and gives 0; a piece without a sprite is
  // left out.
  static Layout Shown() {
    Layout layout;
    for (const auto& piece : FindAll<JigsawPieceDataHolder>()) {
      const Sprite& sprite = piece->Owner().Get<Image>()->sprite;
      if (sprite)
        layout[ParseInt(sprite.name)] = TryParseInt(piece->Owner().Parent()->name).value_or(0);
    }
    return layout;
  }

  /// The layouts that have been sent.
  std::vector<Layout> Sent() const {
    std::vector<Layout> sent;
    for (const auto& request : app->platform.requests) {
      if (request.method != "PUT") continue;
      // Added before the body is read, so that an update without pieces shows as an empty layout
      // and not as no update.
      Layout& layout = sent.emplace_back();
      for (const json& piece : json::parse(request.body))
        layout[piece["Piece"]] = piece["Position"];
    }
    return sent;
  }

  static Vec2 Slot(int position) {
    return Driver::ScreenPointOf(Find(kJigsawSlots)->Child(position - 1));
  }
  static Vec2 Home(int index) { return Driver::ScreenPointOf(Find("Hollows")->Child(index)); }
  static float Bar() { return FindFirst<JigsawBuilder>()->puzzleBar->fillAmount; }
};

TEST_F(JigsawTest, TheBarShowsThePointsTowardsTheNextPiece) {
  Begin();
  // 30 of 120 points fill 0.25 of the bar. A finished puzzle fills it whatever its points, and a
  // maximum of 0 gives 0 rather than a division by zero.
  const std::pair<json, float> cases[] = {
      {{{"Points", 30}, {"MaxPoints", 120}}, 0.25f},
      {{{"Points", 30}, {"MaxPoints", 120}, {"FinishedPuzzle", true}}, 1},
      {{{"Points", 30}, {"MaxPoints", 0}}, 0}};
  for (const auto& [puzzle, filled] : cases) {
    OpenWith({}, puzzle);
    EXPECT_FLOAT_EQ(Bar(), filled) << puzzle;
  }

  Answer("puzzle/area/3", "", 204);
  OpenJigsaw();
  EXPECT_EQ(Bar(), 0);
  EXPECT_EQ(Shown(), Layout{});
  EXPECT_EQ(FindFirst<JigsawBuilder>()->mold->sprite.path, "Puzzles/3_default/Main");
}

TEST_F(JigsawTest, PiecesThatCannotBeLaidAreLoggedAndTheRestIsBuilt) {
  Begin();
  // Pieces and slots run from 1 to 6. Refused are pieces 7 and 0, piece 5 because piece 2 already
  // has slot 4, and pieces 6 and 4 for their slots 7 and -1. Piece 3 goes to the tray.
  OpenWith({{2, 4}, {7, 0}, {0, 1}, {5, 4}, {6, 7}, {4, -1}, {3, 0}, {1, 6}});
  EXPECT_EQ(Shown(), (Layout{{1, 6}, {2, 4}, {3, 0}}));
  for (const char* piece : {"7", "0", "5", "6", "4"})
    ExpectError(fmt::format("piece {} at", piece));
}

TEST_F(JigsawTest, APieceSnapsIntoAFreeSlotThatItTouchesAndMovedOnesAreSent) {
  Begin();
  OpenWith({{3, 0}, {1, 0}, {2, 4}, {5, 5}, {6, 6}});
  const auto size = [](int piece) {
    for (const auto& holder : FindAll<JigsawPieceDataHolder>()) {
      if (holder->Data.Piece == piece) return holder->Owner().ToWorld().Stretch().x;
    }
    return 0.0f;
  };

  // Over two free slots, the last one reported takes it. It keeps its size in the hand.
  const float inTray = size(3);
  app->Point(Phase::Down, Home(0));
  app->Point(Phase::Move, Lerp(Slot(1), Slot(2), 0.45f));
  EXPECT_FLOAT_EQ(size(3), inTray);
  app->Wait(0.1);
  app->Point(Phase::Up, Lerp(Slot(1), Slot(2), 0.45f));
  EXPECT_EQ(Shown().at(3), 2);
  EXPECT_GT(size(3), inTray);
  ExpectTidyScreen("jigsaw-laid");

  // Over a taken slot and the edge of a free one, it goes to the free one.
  app->Drag(Home(1), Lerp(Slot(1), Slot(2), 0.7f));
  EXPECT_EQ(Shown().at(1), 1);
  // Piece 2 leaves slot 4 for the tray, which lets piece 1 move in. Piece 5 is just tapped, and
  // piece 6 goes to slot 1 and back.
  app->Drag(Slot(4), Home(5));
  app->Drag(Slot(1), Slot(4));
  app->Tap(Slot(5));
  app->Drag(Slot(6), Slot(1));
  app->Drag(Slot(1), Slot(6));
  // Over a taken slot alone, it goes back to the tray.
  app->Drag(Slot(2), Slot(5));
  EXPECT_EQ(Shown(), (Layout{{1, 4}, {2, 0}, {3, 0}, {5, 5}, {6, 6}}));
  EXPECT_FLOAT_EQ(size(3), inTray);

  app->Tap("BackButton");
  app->Until(ActivityListScene(3));
  // Piece 5 is missing, as it never left its slot. Pieces 3 and 6 are sent though they ended where
  // they began, since being moved is what counts.
  EXPECT_EQ(Sent(), (std::vector{Layout{{1, 4}, {2, 0}, {3, 0}, {6, 6}}}));
  EXPECT_FALSE(Find("DataSender"));
}

TEST_F(JigsawTest, APieceTappedWithinOneFrameStaysInItsSlot) {
  Begin();
  OpenWith({{2, 4}, {3, 0}});
  // Both events are handed to the platform before a single step, so press and release fall into
  // the same frame.
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    app->platform.Send(platform::PointerEvent{phase, Slot(4)});
  }
  app->Step();
  app->Wait(0.2);
  EXPECT_EQ(Shown(), (Layout{{2, 4}, {3, 0}}));
  // Its slot is taken still.
  app->Drag(Home(0), Slot(4));
  EXPECT_EQ(Shown(), (Layout{{2, 4}, {3, 0}}));
}

TEST_F(JigsawTest, AReleaseThatFollowsNoLiftMovesNothing) {
  Begin();
  OpenWith({{2, 4}});
  // While the game is paused the press lifts nothing, so the move and the release after the
  // restart have no piece to act on.
  Director().PauseGame();
  app->Point(Phase::Down, Slot(4));
  Director().StartGame();
  app->Point(Phase::Move, Slot(1));
  app->Point(Phase::Up, Slot(1));
  EXPECT_EQ(Shown(), (Layout{{2, 4}}));
}

TEST_F(JigsawTest, AFailedUpdateIsReportedAndItsCarrierRemoved) {
  Begin();
  OpenWith({{2, 4}});
  // Set after the puzzle has loaded, since it replaces the reply for loading too.
  Answer("puzzle/area/3", "", 500);
  app->Tap("BackButton");
  app->Wait(3);
  // No piece was moved, yet an update goes out, with an empty list.
  EXPECT_EQ(Sent(), std::vector{Layout{}});
  EXPECT_FALSE(Find("DataSender"));
  ASSERT_EQ(app->Controls().size(), 1u);
  app->Tap(app->Controls()[0].point);
  app->Until("Login");
}

TEST_F(JigsawTest, ATeacherSeesTheWholePictureAndSendsNothing) {
  Begin("carla");
  // Leaves out the requests of the login, so that the last check covers opening, dragging and
  // leaving.
  app->platform.requests.clear();
  OpenJigsaw();
  EXPECT_EQ(Shown(), (Layout{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
  EXPECT_EQ(Bar(), 1);
  ExpectTidyScreen("jigsaw-teacher");
  app->Drag(Slot(1), Home(0));
  app->Tap("BackButton");
  app->Until(ActivityListScene(3));
  EXPECT_TRUE(app->platform.requests.empty());
}

TEST_F(JigsawTest, EveryScreenIsTidyInBothLanguages) {
  for (const std::string language : {"ptbr", "en"}) {
    Begin("ana", language);
    for (int areaId = 1; areaId <= kAreaCount; ++areaId) {
      OpenWith({{1, 1}, {2, 0}, {3, 0}, {4, 4}, {5, 0}}, {{"Points", 60}, {"MaxPoints", 100}},
               areaId);
      ExpectTidyScreen(fmt::format("jigsaw-{}-{}", areaId, language));
    }
  }
}

}  // namespace
}  // namespace tarovin
