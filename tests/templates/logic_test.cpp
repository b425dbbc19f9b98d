/*
 * Checks boards where pictures go from a tray to a grid: logic grids, in which some cells are
 * given, and food chains. TrayBoards deals the same mission twice and turns names into places, so
 * a move reads as an item and a cell: the press on the tray picks, and the press on the cell puts.
 * The picked item, the marks on the tray and the contents of the grid are shared state, and the
 * tests differ in what of it survives a placement or a verdict.
 */
#include <set>

#include "core/director.h"
#include "engine/animator.h"
#include "support/activity_test.h"
#include "templates/other/food_chain/checks.h"
#include "templates/other/logic/buttons.h"
#include "templates/other/logic/holders.h"

namespace tarovin {
namespace {

using namespace Game::LogicSprite;
using testing::ElementsAre;
using testing::Lt;
using Texts = std::vector<std::string>;

class TrayBoards : public BoardTest {
 protected:
  /// The same mission twice. Each item shows the picture that it is named after.
  void Open(const std::string& templateName, const std::string& layouts, const Texts& items) {
    Missao mission{.pergunta = layouts};
    for (const std::string& item : items) {
      // The whole item is the answer's text, and the part before the slash names its picture:
      // "fox/3-chain" shows the fox.
      mission.respostas.push_back({item});
      mission.respostasSprites.push_back(ItemSprite(Split(item, '/').front()));
    }
    Deal({mission, mission}, BuildActivity, {.templateName = templateName});
  }

  // Looks the item up by its picture, so the order of the tray does not matter; a name that is not
  // there throws.
  static Object& Slot(const std::string& name) {
    for (Object& slot : PlacesOf(kTray)) {
      if (PictureOf(slot).name == name) return slot;
    }
    throw Fault("\"{}\" is not on the tray", name);
  }
  static Object& Cell(int index) { return At(PlacesOf(kGrid), index); }

  /// By its place on the screen, whether or not it takes presses.
  void Press(const Object& place) { app->Tap(Driver::ScreenPointOf(place)); }
  void Place(const std::string& name, int cell) {
    Press(Slot(name));
    Press(Cell(cell));
  }

  // A cell counts as filled when it has a picture or a text. The result holds the cells' indexes,
  // so two calls can be compared to see whether the givens are unchanged.
  static std::vector<int> FilledCells() {
    std::vector<int> filled;
    for (const Object& cell : PlacesOf(kGrid)) {
      if (PictureOf(cell) || !TextOf(cell).empty()) filled.push_back(cell.SiblingIndex());
    }
    return filled;
  }
  /// The names of the tray's items that show that mark.
  static std::set<std::string> Marked(const std::string& mark) {
    std::set<std::string> names;
    for (const Object& slot : PlacesOf(kTray)) {
      if (slot.FindChild(mark)->IsActive()) names.insert(PictureOf(slot).name);
    }
    return names;
  }
};

TEST_F(TrayBoards, ContentThatWouldLeaveADeadBoardIsReported) {
  // Each row gives content that a deal must refuse, with a part of the message. The message also
  // names the trace, so a failing row can be told from the others.
  const struct {
    const char* templateName;
    const char* layouts;
    Texts items;
    const char* error;
  } cases[] = {
      {"logic/lines", "3", {"cat", "cow", "dog"}, "should be two texts"},
      {"logic/lines", "3,7", {"cat", "cow", "dog"}, "\"ConjuntoAnswer\" has no layout"},
      {"logic/lines", "3,3", {"cat", "cow", "dog", "fox"}, "4 items do not fit 3 slots"},
      {"logic/lines", "3,4", {"cat", "cow", "dog"}, "cannot be solved"},
      {"logic/neighbors", "4,3", {"cat", "cow", "dog"}, "cannot be solved"},
      {"food-chain/levels", "3,4", {"cat/1-a", "cow/2-a", "dog/3-a"}, "cannot be solved"},
      {"food-chain/levels", "3,3", {"cat/1-chain", "cow/1-chain", "dog/3-chain"}, "be solved"},
      {"food-chain/levels", "3,3", {"cat/1-chain", "cow/2-chain", "dog/3"}, "\"dog/3\" should"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.error);
    Open(row.templateName, row.layouts, row.items);
    ExpectError(row.error);
  }
}

class LogicGrid : public TrayBoards {
 protected:
  // Relies on the first two cells not both being given.
  static int FreeCell() { return IsGiven(Cell(0)) ? 1 : 0; }
  static bool Shakes(const Object& place) { return place.Get<Animator>()->IsPlaying(); }
};

TEST_F(LogicGrid, EveryDealHasAGivenInEachBandAndCanBeSolved) {
  Open("logic/lines", "4,4", {"cat", "cow", "dog", "fox"});
  // The sixteen cells have one given each in 0 to 2, 3 to 8 and 9 to 14. That makes 3 + 6 + 6 = 15
  // cells, each of which must turn up within a hundred deals; a cell in a band of six is missed by
  // all with a chance of (5/6)^100, if the draw is even.
  std::set<int> seen;
  for (int deals = 0; deals < 100; ++deals) {
    // Empties the grid first, so that the givens of the last deal are not counted with the new
    // ones.
    Require<IReset>(kGrid)->Reset();
    ASSERT_NO_THROW(Require<IFillContent>("FillContent")->FillContent());
    const auto givens = FilledCells();
    ASSERT_THAT(givens, ElementsAre(Lt(3), Lt(9), Lt(15)));
    EXPECT_TRUE(givens[1] >= 3 && givens[2] >= 9);
    seen.insert(givens.begin(), givens.end());
  }
  EXPECT_EQ(Count(seen), 15);
}

TEST_F(LogicGrid, EachVariantHasTheNeighborsThatItsExamplesShow) {
  const auto groupOfCorner = [&](const std::string& variant) {
    Open(variant, "3,3", {"cat", "cow", "dog"});
    std::vector<int> group;
    // Cell 2 is the right corner of the top row in a grid of three by three. Its neighbors are 1
    // beside it and 5 below it, while its lines are the row 0, 1 and the column 5, 8. The cell
    // itself comes first in its group.
    for (const auto& cell : Cell(2).Get<IGetGameObjectList>()->Get()) {
      group.push_back(cell->SiblingIndex());
    }
    return group;
  };
  EXPECT_THAT(groupOfCorner("logic/neighbors"), ElementsAre(2, 1, 5));
  EXPECT_THAT(groupOfCorner("logic/lines"), ElementsAre(2, 0, 1, 5, 8));
}

TEST_F(LogicGrid, ACellTakesThePickedPictureOrGivesItUpAndAGivenStays) {
  Open("logic/neighbors", "3,3", {"cat", "cow", "dog"});
  const auto givens = FilledCells();
  const int free = FreeCell();
  Place("cat", free);
  // The second picture replaces the first without emptying the cell in between, and the pick stays
  // on the tray after it is placed.
  Place("cow", free);
  EXPECT_EQ(TextOf(Cell(free)), "cow");
  EXPECT_THAT(Marked("Marker"), ElementsAre("cow"));

  Press(Cell(free));
  // The given's own picture is used, because pressing a cell that holds the picked picture would
  // empty it if it were free.
  Place(TextOf(Cell(givens[0])), givens[0]);
  EXPECT_EQ(FilledCells(), givens);
}

TEST_F(LogicGrid, AMissShakesWhatIsAtFaultAndKeepsTheGivensAndThePick) {
  Open("logic/neighbors", "3,3", {"cat", "cow", "dog"});
  const auto givens = FilledCells();
  app->Tap("ConfirmButton");
  EXPECT_TRUE(Shakes(Slot("cat")) && !Shakes(Cell(0))) << "a picture of the tray is not used";
  app->UntilPlaying();

  const std::string third = TextOf(PlacesOf(kTray).back());
  // With the third picture on the grid, the tray is no longer at fault and the verdict turns to
  // the empty cells.
  Place(third, FreeCell());
  app->Tap("ConfirmButton");
  EXPECT_TRUE(Shakes(Cell(0)) && !Shakes(Slot("cat"))) << "cells are empty";
  // This confirm and the placement after it come during the feedback. Neither may count: the
  // misses stay at two and the cell keeps its picture.
  app->Tap("ConfirmButton");
  Place(TextOf(PlacesOf(kTray).front()), FreeCell());
  app->Wait(1.7);
  EXPECT_EQ(TextOf(Cell(FreeCell())), third);
  // By now, 4.7 seconds after the verdict, the grid is back to its givens, though play has not
  // gone on yet.
  app->Wait(3);
  EXPECT_EQ(FilledCells(), givens);
  EXPECT_FALSE(Director().IsPlaying());

  app->UntilPlaying();
  EXPECT_EQ(Play::Misses(), 2);
  EXPECT_EQ(PickedItem().GetString(), third);
  EXPECT_THAT(Marked("Marker"), ElementsAre(third));
}

class FoodChain : public TrayBoards {
 protected:
  void SetUp() override {
    // The base must be set up first, as the deal needs what it prepares.
    TrayBoards::SetUp();
    Open("food-chain/levels", "3,3", {"carrot/1-chain", "rabbit/2-chain", "fox/3-chain"});
  }
};

TEST_F(FoodChain, AnItemIsInOneBoxOrOnTheTrayAndIsCalledByItsName) {
  Place("fox", 0);
  EXPECT_EQ(app->platform.spoken.back().text, "fox");
  EXPECT_FALSE(app->Shows("/"));
  // The fox is already in box 0, so this attempt neither moves nor copies it.
  Place("fox", 1);
  EXPECT_THAT(FilledCells(), ElementsAre(0));

  // Takes the fox's box, which sets the fox free. Unlike on the logic grid, placing an item here
  // also ends the pick.
  Place("carrot", 0);
  EXPECT_THAT(Marked("Used"), ElementsAre("carrot"));
  EXPECT_THAT(Marked("Marker"), ElementsAre());
  Press(Cell(0));
  EXPECT_THAT(FilledCells(), ElementsAre());
  EXPECT_THAT(Marked("Used"), ElementsAre());
}

TEST_F(FoodChain, AVerdictCountsOnceAndLeavesEveryItemFree) {
  // The first chain has levels 1, 3, 2 and misses; the second has 1, 2, 3 and hits. Confirming
  // twice in a row must still count one verdict for each.
  for (const Texts& chain : {Texts{"carrot", "fox", "rabbit"}, Texts{"carrot", "rabbit", "fox"}}) {
    for (int box = 0; box < 3; ++box) Place(chain[box], box);
    app->Tap("ConfirmButton");
    app->Tap("ConfirmButton");
    app->UntilPlaying();
    EXPECT_THAT(FilledCells(), ElementsAre());
    EXPECT_THAT(Marked("Used"), ElementsAre());
  }
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(FoodChain, PartnersDisagreeOnlyInTheirFirstCodesUnderTheSameSecondCode) {
  const struct {
    const char* own;
    const char* partner;
    bool passes;
  } cases[] = {
      {"a/1-x", "b/1-x", true}, {"a/1-x", "b/2-x", false}, {"a/1-x", "b/2-y", true},
      {"a/N-x", "b/2-x", true}, {"a/1-x", "b/N-x", true},  {"", "b/N-x", false},
      {"a/N-x", "", false},
  };
  auto& rule = *Cell(0).Get<Game::FoodChain::CheckFoodChain>();
  rule.m_otherRef = {Cell(1), Cell(2)};
  // Two items clash when their second codes match and their first codes differ: 1-x fails beside
  // 2-x but passes beside 2-y. An N as the first code agrees with either number, but does not make
  // up for an empty box.
  for (const auto& row : cases) {
    Put(Cell(0), {{}, row.own});
    Put(Cell(1), {{}, row.partner});
    EXPECT_EQ(rule.Check(), row.passes) << row.own << " beside " << row.partner;
  }
}

}  // namespace
}  // namespace tarovin
