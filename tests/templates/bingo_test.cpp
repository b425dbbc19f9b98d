/*
 * Checks the bingo caller's screen, the pools it draws from, the marking of song lyrics and the
 * card with its way out. Open deals a shipped activity on a test's own content and DealPool puts a
 * pool alone on a scene; the tests then press buttons or call the components directly. Time
 * matters: Press waits for a draw to end, while a plain tap does not.
 */
#include "core/director.h"
#include "core/event_list.h"
#include "framework/activity/mission.h"
#include "scenes/activities/bingo/screens.h"
#include "support/activity_test.h"
#include "templates/choice/bingo/marks.h"
#include "templates/choice/bingo/song.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

Missao MissionOf(std::string question, const std::vector<std::string>& answers) {
  Missao mission{.pergunta = std::move(question)};
  for (const std::string& answer : answers) mission.respostas.push_back({answer});
  return mission;
}

class Bingo : public BoardTest {
 protected:
  /// The caller's screen of a shipped activity, on other content.
  void Open(int number, const Missao& mission) {
    // The mission is repeated once for each answer, so three answers make a round of three
    // missions.
    Deal(std::vector(mission.respostas.size(), mission), BuildActivity, *ActivityNumbered(number));
  }

  // The wait lets a press and its draw finish, so that the next Press is not ignored.
  void Press(const std::string& button) {
    app->Tap(button);
    app->Wait(1.3);
  }

  template <class P>
  Ref<P> DealPool(const Missao& mission) {
    Deal({mission}, [](SceneBuilder& scene, auto&) { scene.Add("Elements").Add<P>(); });
    return Require<P>("Elements");
  }

  static constexpr int kInitials = 15;
  static constexpr int kFootprints = 19;
  static constexpr int kFlowers = 21;
};

TEST_F(Bingo, APressDuringAPressOrADrawIsIgnored) {
  for (const char* second : {"CallButton", "FinishButton", "TableButton"}) {
    SCOPED_TRACE(second);
    Open(kInitials, MissionOf("", {"A;ANT", "B;BEE", "C;COW"}));
    // The second tap falls into the press, and the one after 0.5 seconds into the draw. Neither
    // may count, so there is a single hit and no table opens.
    app->Tap("CallButton");
    app->Tap(second);
    app->Wait(0.5);
    Press(second);

    EXPECT_EQ(Play::Hits(), 1);
    EXPECT_TRUE(Director().IsPlaying());
    EXPECT_FALSE(Find("Table"));
  }
}

TEST_F(Bingo, MagentaIsAColorLikeAnyOther) {
  Open(kFlowers, MissionOf("1", {"255,0,255/MAGENTA"}));
  Press("CallButton");
  EXPECT_EQ(FindFirst<IColor>()->GetColor(), kMagenta);
  EXPECT_FALSE(Find("End"));

  // The only answer is used up, so this call brings the end and no further hit. The call before it
  // must not take magenta for an empty pool.
  Press("CallButton");
  EXPECT_TRUE(Find("End"));
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_TRUE(Director().IsPlaying());
}

TEST_F(Bingo, TheBoardShowsTheClueAndTheTableItsAnswer) {
  // The part before the semicolon goes into the table, the part after it onto the board.
  Open(kInitials, MissionOf("", {"Z;ZEBRA"}));
  Press("CallButton");
  EXPECT_TRUE(app->Shows("ZEBRA"));
  Press("TableButton");
  EXPECT_EQ(Find("Slot")->GetAll<Text>().front()->text, "Z");
}

TEST_F(Bingo, EachFootprintIsListedAsItsOwnAnimal) {
  const auto animals = ActivityNumbered(kFootprints)->options.Pictures();
  Missao mission =
      MissionOf(std::to_string(animals.size()), std::vector(animals.size(), std::string()));
  for (const Sprite& animal : animals) {
    // All these sprites share the text after the equals sign, so just the name before it tells one
    // animal from another.
    mission.respostasSprites.push_back(ItemSprite(animal.name + "=footprint-dog"));
  }
  Open(kFootprints, mission);

  const auto pool = Require<IElementSprite>("Elements");
  while (const auto footprint = pool->GetElement()) {
    EXPECT_EQ(pool->GetRemovedElements().back(), ItemSprite(footprint->name));
  }
  EXPECT_EQ(pool->GetRemovedElements().size(), animals.size());
}

TEST_F(Bingo, PoolsReadTheirMission) {
  const Missao mission = MissionOf("2", {"água", "bola", "casa"});
  EXPECT_THAT(DealPool<ElementLetterString>(mission)->GetAllElements(),
              ElementsAre("água", "bola"));
  // This pool takes all three answers although the question says 2, and it cuts whole characters:
  // "água" gives "á", which is two bytes long in UTF-8.
  EXPECT_THAT(DealPool<InitialLetterStringElementsBehaviour>(mission)->GetAllElements(),
              UnorderedElementsAre("á", "b", "c"));
  EXPECT_FALSE(DealPool<Game::Bingo::ElementsSprite>(mission)->GetElement());

  DealPool<ElementLetterString>(MissionOf("4", {"1", "2", "3"}));
  ExpectError("asks for 4 of its 3 answers");
}

TEST_F(Bingo, ASongMarksWholeWordsOneAtATime) {
  Show([](SceneBuilder& scene) {
    auto& board = scene.Add("Board").Add<BoardStringSong>();
    board.m_current = "_";
    board.m_swap = "*";
    for (const char* line : {"_12 _MAÇÃ _1, _1", "_MA _1"}) {
      board.m_Text.emplace_back(scene.Add("Line").Add<Text>(line));
    }
  });
  const auto board = Require<BoardStringSong>("Board");
  // "1" passes over _12 and "MA" over _MAÇÃ, because a longer word is no match, even where it goes
  // on with a letter outside ASCII. Each call marks the next open match, the first line before the
  // second; "2" matches none and changes nothing.
  const std::pair<const char*, const char*> steps[] = {{"1", "_12 _MAÇÃ *1, _1|_MA _1"},
                                                       {"MA", "_12 _MAÇÃ *1, _1|*MA _1"},
                                                       {"1", "_12 _MAÇÃ *1, *1|*MA _1"},
                                                       {"2", "_12 _MAÇÃ *1, *1|*MA _1"},
                                                       {"1", "_12 _MAÇÃ *1, *1|*MA *1"}};
  for (const auto& [call, lyrics] : steps) {
    board->SetString(call);
    EXPECT_EQ(board->m_Text[0]->text + "|" + board->m_Text[1]->text, lyrics) << call;
  }
}

TEST_F(Bingo, TheWayOutComesWithTheLastMarkAndGoesWithAnyUnmark) {
  const auto card = [](SceneBuilder& scene, const ActivityEntry& activity) {
    bingo::CardScreen screen(scene, activity);
    screen.AddTextCells(100);
  };
  Deal(std::vector(3, MissionOf("", {"A", "B", "C"})), card, *ActivityNumbered(kInitials));
  const auto cells = FindAll<BtnCartouche>();
  bool menuLocked = false;
  Events().DisableMenu.Add(*cells[0], [&] { menuLocked = true; });
  Events().EnableMenu.Add(*cells[0], [&] { menuLocked = false; });
  Director().PauseGame();  // marks take no notice

  // The mark that brings the count to 3 opens the way out, and a fourth leaves it open. Unmarking
  // cell 0 closes it although 3 marks remain, and marking that cell again, back to 4, does not
  // reopen it.
  const struct {
    int cell, marks;
    bool wayOut;
  } steps[] = {{0, 1, false}, {1, 2, false}, {1, 1, false}, {1, 2, false},
               {3, 3, true},  {2, 4, true},  {0, 3, false}, {0, 4, false}};
  for (const auto& step : steps) {
    app->Tap(cells[step.cell]->Owner());
    EXPECT_EQ(Require<IGetInteger>("IndexMission")->GetInteger(), step.marks);
    EXPECT_EQ(app->CanTap("HandInButton"), step.wayOut);
    EXPECT_EQ(menuLocked, step.wayOut);
  }
}

}  // namespace
}  // namespace tarovin
