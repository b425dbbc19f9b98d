/*
 * Plays pairs-of-cards boards through simulated taps and timed waits, then reads the sprites,
 * counters and logged errors. The MemoryTest cases deal their missions straight to a board, while
 * the MemoryInAppTest cases reach theirs through the app's own screens. A board opens with a
 * countdown during which presses are ignored, so a test that plays has to wait for
 * CardsTakePresses before its first tap. FaceUp is the common probe: it tells which cards show
 * their fronts at that moment.
 */
#include <limits>

#include "core/director.h"
#include "engine/camera.h"
#include "engine/image.h"
#include "support/activity_test.h"
#include "support/memory_table.h"
#include "templates/other/memory/board.h"
#include "templates/other/memory/peeks.h"

namespace tarovin {
namespace {

using testing::UnorderedElementsAre;

// A card counts as open when the sprite on its first child is the card's own front, so the answer
// changes as soon as the sprite is swapped, whatever the turn animation is doing. Names are not
// merged, which lets Count(FaceUp()) count cards and not pairs.
std::vector<std::string> FaceUp() {
  std::vector<std::string> names;
  for (const Object& card : Find("FatherCard")->Children()) {
    const bool up = card.Child(0).Get<Image>()->sprite == card.Get<IMemoryCard>()->card().cardFront;
    if (up) names.push_back(card.name);
  }
  return names;
}

class MemoryTest : public BoardTest {
 protected:
  /// The first mission, which is the current one, has the flag `firstFlag`; the others have flags
  /// of their own.
  void DealCards(const std::vector<std::string>& names, const char* variant = "memory/twins",
                 int firstFlag = 2) {
    std::vector<Missao> missions;
    missions.reserve(names.size());
    for (const std::string& name : names) {
      // Later flags are the negated number of missions so far: three names give 2, -1 and -2. They
      // stay distinct from each other and from any firstFlag that is zero or more.
      const int flag = missions.empty() ? firstFlag : -Count(missions);
      missions.push_back(
          {.flag = flag, .respostasSprites = {ItemSprite("drum")}, .respostas = {{name}}});
    }
    // One hit is required for each name, so the hits and the number of pairs agree. A test that
    // needs them to disagree has to call Deal itself.
    Deal(missions, BuildActivity, {.templateName = variant, .necessaryHits = Count(names)});
  }

  void AwaitPlay() { app->WaitFor("the cards", CardsTakePresses); }
};

TEST_F(MemoryTest, CardsLieOpenAndDeafThroughTheCountdown) {
  DealCards({"A", "B"});
  EXPECT_TRUE(app->Shows("8"));
  // These two cards belong to different pairs. If the taps were taken they would make a wrong
  // attempt, which the check for zero misses at the end would show.
  app->Tap(*CardPairs()[0][0]);
  app->Tap(*CardPairs()[1][0]);
  app->Tap("PeekButton(Clone)");
  app->Wait(8);
  EXPECT_TRUE(app->Shows("0"));
  EXPECT_EQ(Count(FaceUp()), 4);

  // The cards are still open when the counter reads 0; the extra time lets them turn over.
  app->Wait(1.2);
  EXPECT_THAT(FaceUp(), testing::IsEmpty());
  EXPECT_EQ(Play::Misses(), 0);
}

TEST_F(MemoryTest, ACardPressedWhileItTurnsBackShowsItsFrontAndCountsOnce) {
  DealCards({"A", "B"});
  AwaitPlay();
  app->Tap(*CardPairs()[0][0]);
  // The second tap hits the card that is already open. It must neither close it nor match it with
  // itself, hence one open card and no hit.
  app->Tap(*CardPairs()[0][0]);
  app->Wait(1);
  EXPECT_THAT(FaceUp(), UnorderedElementsAre("A"));
  EXPECT_EQ(Play::Hits(), 0);

  // The wrong pair turns back as presses are taken again; one of them cuts its turn short.
  app->Tap(*CardPairs()[1][0]);
  app->WaitFor("the cards to turn back", CardsTakePresses);
  EXPECT_EQ(Play::Misses(), 1);
  app->Tap(*CardPairs()[0][0]);
  app->Wait(1);
  EXPECT_THAT(FaceUp(), UnorderedElementsAre("A"));

  // Card A was reopened after the miss, so its partner completes the attempt. Had the interrupted
  // turn left an extra press behind, this tap would not give exactly one hit with the misses still
  // at 1.
  app->Tap(*CardPairs()[0][1]);
  EXPECT_EQ(Play::Hits(), 1) << "the cut-short card counted once, as the first of the attempt";
  EXPECT_EQ(Play::Misses(), 1);
}

TEST_F(MemoryTest, HelpButtonsWorkOnceEachFromTheLowestAndKeepTheAttempt) {
  DealCards({"A", "B"});
  AwaitPlay();
  app->Tap(*CardPairs()[0][0]);
  const Vec2 upper = Driver::ScreenPointOf(*Find("Helps"));
  // The upper button is out of turn while the other one is unused, so pressing it must leave the
  // cards taking presses.
  app->Tap(upper);
  EXPECT_TRUE(CardsTakePresses());

  // The order matters: the button 100 further along y goes first and the upper one second. Each
  // peek shows all four cards at 4.5 seconds and is over a second later, when the card opened
  // before the peek must still be open.
  for (const Vec2 button : {upper + Vec2{0, 100}, upper}) {
    app->Tap(button);
    app->Wait(4.5);
    EXPECT_EQ(Count(FaceUp()), 4);
    app->Wait(1);
    EXPECT_THAT(FaceUp(), UnorderedElementsAre("A"));
  }
  EXPECT_FALSE(Find("PeekButton(Clone)"));
  // The card opened before both peeks still counts as the first half of this attempt.
  app->Tap(*CardPairs()[0][1]);
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(MemoryTest, TheBuilderListsItsCardsColumnByColumnFromTheTop) {
  DealCards({"A", "B", "C"});
  const auto& made = Require<MGBuilder>("MemoryGameManager")->refListCard;
  const auto laid = Find("FatherCard")->Children();
  ASSERT_EQ(made.size(), 6u) << "three columns of two";
  const Vec2 first = made[0]->WorldPosition();
  // Cards 0 and 1 share a column and card 2 starts the next, so these differences are the steps
  // between columns and rows. Both must be positive, or a heap of cards in one spot would pass the
  // loop below.
  const float across = made[2]->WorldPosition().x - first.x;
  const float down = first.y - made[1]->WorldPosition().y;
  ASSERT_GT(across, 0);
  ASSERT_GT(down, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(made[i], Ref<Object>(laid[i].get()));
    const Vec2 at = made[i]->WorldPosition();
    // i / 2 is the column and i % 2 the row: card 5 belongs in column 2, row 1, at first.x + 2 *
    // across and first.y - down.
    EXPECT_NEAR(at.x, first.x + across * static_cast<float>(i / 2), 1e-3f) << i;
    EXPECT_NEAR(at.y, first.y - down * static_cast<float>(i % 2), 1e-3f) << i;
  }
}

TEST_F(MemoryTest, ContentThatDoesNotComeOutEvenIsAFault) {
  DealCards({"A", "A", "B", "B"}, "memory/partners");
  ExpectError("too few pairs");

  // Overrides the entry to ask for 2 hits, hence a grid of 4, while a single mission supplies only
  // 2 cards. DealCards cannot produce this, since it takes the hits from the number of names.
  const auto gridOfFour = [](SceneBuilder& scene, ActivityEntry activity) {
    activity.templateName = "memory/twins";
    activity.necessaryHits = 2;
    BuildActivity(scene, activity);
  };
  Deal({{.respostasSprites = {ItemSprite("drum")}, .respostas = {{"A"}}}}, gridOfFour);
  ExpectError("2 cards do not fit a grid of 4");
}

TEST_F(MemoryTest, TheTrayHasAPlaceForEachHelpButtonAndHoldsNoMoreThanFitOnTheScreen) {
  // A board without a tray counts as having no places, which lets flag 0 go through the same
  // checks as the others.
  const auto places = [] {
    const Ref<Object> tray = Find("PeekTray");
    if (!tray) return 0;
    const auto children = tray->Children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(),
                      [](const Object& child) { return child.name == "Place"; }));
  };
  for (const int flag : {0, 1, 5}) {
    SCOPED_TRACE(flag);
    DealCards({"A", "B"}, "memory/twins", flag);
    EXPECT_EQ(places(), flag);
    EXPECT_EQ(Count(FindAll<MGShowCardsBehaviour>()), flag);
    if (const Ref<Object> tray = Find("PeekTray")) {
      // The tray's lower edge is its center minus half its height, compared with the lower edge of
      // a screen centered on the origin.
      EXPECT_GE(tray->position.y - tray->size.y / 2, -kReferenceSize.y / 2) << "off the screen";
    }
  }
  // 6 is the first count past the largest one that fits; the largest int checks that a huge count
  // is refused with the same message.
  for (const int flag : {6, std::numeric_limits<int>::max()}) {
    DealCards({"A", "B"}, "memory/twins", flag);
    ExpectError("no room for");
  }
}

class MemoryInAppTest : public ActivityTest {
 protected:
  void SetUp() override {
    Enter("ana");
    OpenActivity(53);
  }
};

TEST_F(MemoryInAppTest, TheHelpPopupClosesAfterTheCountdownHasEndedUnderIt) {
  app->Tap("HelpButton");
  // The cards start taking presses while the popup is still open, so the countdown does end
  // beneath it.
  app->WaitFor("the cards", CardsTakePresses);
  app->Tap("CloseButton");
  app->Wait(0.5);
  EXPECT_FALSE(app->CanTap("CloseButton"));
  EXPECT_TRUE(Director().IsPlaying());
}

TEST_F(MemoryInAppTest, QuittingAfterTheLastPairPostsNoSecondResult) {
  for (const auto& pair : CardPairs()) {
    // The wait belongs inside the loop: taps on cards that do not take presses are lost, and the
    // pair would stay unfinished.
    app->WaitFor("the cards", CardsTakePresses);
    for (const auto& card : pair) app->Tap(*card);
  }
  app->Wait(3.5);
  app->Tap("PauseButton");
  app->Wait(0.5);
  app->Tap("YesButton");
  app->Until("SolfesActivitySelection");
  // Finishing the game posts one result. Leaving through the pause menu afterwards must not add
  // another.
  EXPECT_EQ(server.Results().size(), 1u);
}

}  // namespace
}  // namespace tarovin
