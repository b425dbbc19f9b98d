/*
 * Plays a ten-card picture story through the same presses a player makes. The fixture deals one
 * mission built from a list of picture names, then reaches cards through the row and slots through
 * their managers. A press on a card or slot makes a pick and the next press resolves it, so the
 * order of taps within a test matters. The results are read from the sprites and from the colours:
 * white for free, gray for picked, black for a used card.
 */
#include "support/activity_test.h"
#include "templates/other/story/telling.h"

namespace tarovin {
namespace {

using StoryTellingGame::QuestionSelectionManager;
using testing::ElementsAre;

class Story : public BoardTest {
 protected:
  void DealCards(int count = 10) {
    Missao mission;
    // Ten names are listed, so a count above ten still deals ten cards.
    for (const char* id : {"castle", "dragon", "frog", "crown", "rocket", "robot", "comet", "dog",
                           "cat", "rainbow"}) {
      if (Count(mission.respostas) == count) break;
      mission.respostasSprites.push_back(ItemSprite(id));
      mission.respostas.push_back({id});
    }
    Deal({mission}, BuildActivity, {.templateName = "story/book"});
  }

  static Image& Card(int index) { return *Find("Row")->Child(index).Get<Image>(); }
  static Image& Slot(int index) {
    return At(FindAll<QuestionSelectionManager>(), index)->Picture();
  }
  void Tap(const Image& first, const Image& second) {
    app->Tap(first.Owner());
    app->Tap(second.Owner());
  }

  void Scroll(const std::string& button, int times) {
    // Each press is followed by a wait for play, so that the next one meets a row that takes
    // input.
    for (int i = 0; i < times; ++i) {
      app->Tap(button);
      app->UntilPlaying();
    }
  }
  static std::vector<int> UsableCards() {
    std::vector<int> usable;
    for (const auto& collider : Find("Row")->GetAll<Collider>()) {
      if (collider->IsEnabled()) usable.push_back(collider->Owner().SiblingIndex());
    }
    return usable;
  }
};

TEST_F(Story, FiveCardsTakePressesAndTheRowStopsAtBothEnds) {
  DealCards();
  EXPECT_THAT(UsableCards(), ElementsAre(0, 1, 2, 3, 4));
  // The row starts at card 0, so the left press must change nothing. If it did, the right press
  // would not end at 1 to 5.
  Scroll("LeftButton", 1);
  Scroll("RightButton", 1);
  EXPECT_THAT(UsableCards(), ElementsAre(1, 2, 3, 4, 5));
  // Seven steps from 1 would reach 8, but with ten cards and five usable the first usable card
  // stops at 10 - 5 = 5.
  Scroll("RightButton", 7);
  EXPECT_THAT(UsableCards(), ElementsAre(5, 6, 7, 8, 9));

  DealCards();
  Scroll("RightButton", 1);
  EXPECT_THAT(UsableCards(), ElementsAre(1, 2, 3, 4, 5)) << "a new story starts at the beginning";
}

TEST_F(Story, APictureGoesIntoAnEmptySlotAndBackToItsOwnCardOnly) {
  DealCards();
  Tap(Card(0), Card(0));
  EXPECT_EQ(Card(0).color, kWhite) << "a second press drops the pick";

  Tap(Card(0), Slot(0));
  Tap(Card(1), Slot(1));
  EXPECT_EQ(Slot(0).sprite, Card(0).sprite);
  EXPECT_EQ(Card(0).color, kBlack);

  // Slot 0 is already filled, so card 2 loses its pick and stays unused, and slot 0 is now the
  // pick.
  Tap(Card(2), Slot(0));
  EXPECT_EQ(Card(2).color, kWhite);
  EXPECT_EQ(Slot(0).color, kGray) << "a filled slot becomes the pick";
  // Card 1 lies in slot 1 and is not the source of slot 0's picture, so this press drops the pick
  // and moves nothing.
  app->Tap(Card(1).Owner());
  EXPECT_EQ(Card(1).color, kBlack);
  EXPECT_EQ(Slot(0).color, kWhite);

  Tap(Slot(0), Card(0));
  EXPECT_FALSE(Slot(0).sprite);
  EXPECT_EQ(Card(0).color, kWhite);
}

TEST_F(Story, BothPicturesAreFittedAfterAnExchange) {
  DealCards();
  // The sprite is changed before any tap, since the exchange must be between pictures of unequal
  // width for the fitting to show.
  Card(1).sprite = ItemSprite("home-igloo");
  ASSERT_NE(Card(0).sprite.pixels.x, Card(1).sprite.pixels.x);
  Tap(Card(0), Slot(0));
  Tap(Card(1), Slot(1));
  const float width = Slot(0).WorldBounds().width;

  Tap(Slot(0), Slot(1));
  EXPECT_EQ(Slot(0).sprite, Card(1).sprite);
  EXPECT_EQ(Slot(1).sprite, Card(0).sprite);
  for (const int slot : {0, 1}) EXPECT_NEAR(Slot(slot).WorldBounds().width, width, 1e-3);

  // Moving to an empty slot clears the source instead of exchanging.
  Tap(Slot(1), Slot(3));
  EXPECT_FALSE(Slot(1).sprite);
  EXPECT_EQ(Slot(3).sprite, Card(0).sprite);
  EXPECT_EQ(Slot(1).color, kWhite);
}

TEST_F(Story, PicturesThatDoNotFitTheRowAreAFault) {
  DealCards(9);
  EXPECT_TRUE(Logged(" Vetor do Objeto: 10"));
  ExpectError("9 answers do not fit");
}

}  // namespace
}  // namespace tarovin
