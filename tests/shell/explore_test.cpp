/*
 * Plays through the carousel of areas and the list of one area's activities with drags, arrows and
 * taps. Explore logs in, replaces the downloaded activities with known ones and opens the
 * carousel; OpenList goes on from there into an area. Row and Card are read from the open scene,
 * so after a gesture the tests let the movement finish before checking positions, except where the
 * movement itself is the subject.
 */
#include "core/scene_names.h"
#include "engine/image.h"
#include "shell/listing_test.h"

namespace tarovin {
namespace {

class ExploreTest : public ListingTest {
 protected:
  /// Every area but the third has five activities; card i has earned i stars.
  void Explore(const std::string& language = "ptbr") {
    Begin("ana", language);
    Holder().Activities.emplace();
    // Area 3 gets no entry, which makes it the closed one. Positions in the list therefore shift:
    // area 4 is at index 2.
    for (const int areaId : {1, 2, 4, 5, 6, 7, 8}) {
      auto area = std::make_shared<DTOAreaContent>(DTOAreaContent{areaId});
      for (int i = 0; i < 5; ++i) {
        area->ActivityContent.push_back(std::make_shared<DTOActivityContent>(
            DTOActivityContent{.ActivityNumber = 901 + i, .Star = i}));
      }
      Holder().Activities->AreaContent.push_back(area);
    }
    Open("AreaSelection");
  }

  void OpenList(int areaId) {
    app->Tap(std::to_string(areaId));
    app->Until(ActivityListScene(areaId));
    app->Step();
  }

  static void ExpectCentered(int areaId) {
    // Areas lie 900 apart, so the row rests at -962 for area 1 and at -3662 for area 4.
    EXPECT_FLOAT_EQ(Row().position.x, areaId * -900 - 62);
    for (int i = 0; i < kAreaCount; ++i) {
      EXPECT_FLOAT_EQ(Card(i).Child(0).scale.x, i + 1 == areaId ? 1.2f : 1) << "area " << i + 1;
    }
  }
};

TEST_F(ExploreTest, TheCarouselSnapsToTheNearestOfTheEightAreas) {
  Explore();
  ExpectCentered(1);
  EXPECT_FALSE(app->CanTap("PreviousButton"));

  // Each drag starts where the last one ended. Less than half of 900 falls back, so -300 stays on
  // 1, while -600 reaches 2; -1600 is nearest to two areas, giving 4, 6 and 8. Drags past either
  // end stop there.
  const struct {
    float way;
    int centered;
  } drags[] = {{1600, 1},  {-300, 1},  {-600, 2},  {-1600, 4},
               {-1600, 6}, {-1600, 8}, {-1600, 8}, {700, 7}};
  for (const auto& drag : drags) {
    Slide(drag.way);
    ExpectCentered(drag.centered);
  }
}

TEST_F(ExploreTest, IslandsGrowAndShrinkUnderTheFingerEvenWhenItInterruptsASnap) {
  using Phase = platform::PointerEvent::Phase;
  Explore();
  app->Drag({900, 300}, {700, 300});
  // Short enough that the row is still snapping back when the finger comes down again.
  app->Wait(0.15);

  app->Point(Phase::Down, {1200, 300});
  for (float x = 1200; x > 700; x -= 10) app->Point(Phase::Move, {x, 300});
  // Checked with the finger still down: the islands must already have changed places in size
  // before the release.
  EXPECT_FLOAT_EQ(Card(0).Child(0).scale.x, 1);
  EXPECT_FLOAT_EQ(Card(1).Child(0).scale.x, 1.2f);
  app->Wait(0.2);
  app->Point(Phase::Up, {700, 300});
  app->Wait(2);
  ExpectCentered(2);
}

TEST_F(ExploreTest, EachPressOnAnArrowMovesOneArea) {
  Explore();
  for (int presses = 0; presses < 3; ++presses) {
    app->Tap("NextButton");
    // The next press comes before the row has had time to settle, yet three presses must lead from
    // area 1 to 4.
    app->Wait(0.25);
  }
  app->Wait(2);
  ExpectCentered(4);

  for (int presses = 0; presses < 4; ++presses) app->Tap("NextButton");
  app->Wait(2);
  ExpectCentered(8);
  EXPECT_FALSE(app->CanTap("NextButton"));
  app->Tap("PreviousButton");
  app->Wait(2);
  ExpectCentered(7);
}

TEST_F(ExploreTest, AnAreaWithoutContentIsClosed) {
  Explore();
  // 1500 is nearest to two areas of 900, which leads from area 1 to 3.
  Slide(-1500);
  ExpectCentered(3);
  ExpectTidyScreen("areas-closed");
  // Aims at the card's place on the screen; a closed area must neither change the scene nor become
  // the current one.
  app->Tap(Driver::ScreenPointOf(Card(2)));
  app->Wait(2);
  EXPECT_EQ(Scenes().Active(), "AreaSelection");
  EXPECT_FALSE(Holder().CurrentArea);
}

TEST_F(ExploreTest, TheFirstOfTwoTapsDecidesAndIsRemembered) {
  Explore();
  app->Tap("2");
  app->Tap("1");
  app->Until(ActivityListScene(2));
  EXPECT_EQ(Holder().CurrentAreaId(), 2);

  // Card 2 holds activity 903, as the numbers start at 901 with card 0; the later tap on card 0
  // must change nothing.
  app->Tap(Card(2));
  app->Tap(Card(0));
  app->Until("Inicio1_T903");
  EXPECT_EQ(Holder().CurrentActivity, Holder().CurrentArea->ActivityContent[2]);

  Open(ActivityListScene(2));
  // The list opens again at the card last chosen: card 2 lies two card widths along, and the
  // mascot moves with the row.
  EXPECT_FLOAT_EQ(Row().position.x, -2 * (Card(1).position.x - Card(0).position.x));
  EXPECT_FLOAT_EQ(Find("Character")->position.x, Row().position.x - 415);

  app->Tap("BackButton");
  app->Until("AreaSelection");
  ExpectCentered(2);
  OpenList(2);
  // Leaving by the back button forgets that card, so the list starts at its beginning.
  EXPECT_FLOAT_EQ(Row().position.x, 0);
}

TEST_F(ExploreTest, ThePathShowsNamesAndStarsBetweenTheMascotAndTheLandmark) {
  Explore();
  OpenList(1);
  EXPECT_TRUE(app->Shows("MAÇÃ"));
  for (int i = 0; i < 5; ++i) {
    int earned = 0;
    for (const auto& star : Card(i).Child(3).GetAll<Image>()) earned += star->sprite.name == "star";
    // Only three stars are shown, so the cards with 0 to 4 earned stars show 0, 1, 2, 3 and 3.
    EXPECT_EQ(earned, std::min(i, 3));
  }

  Slide(-200);
  EXPECT_FLOAT_EQ(Find("Character")->position.x, -650);
  // Positions count from the middle of the screen, so beyond half its width means out of sight.
  EXPECT_GT(Find("Tree")->position.x, kReferenceSize.x / 2);
  Slide(-1000);
  Slide(-1000);
  EXPECT_LT(Find("Character")->position.x, -kReferenceSize.x / 2);
  EXPECT_FLOAT_EQ(Find("Tree")->position.x, 650);
  ExpectTidyScreen("path-end");
}

TEST_F(ExploreTest, EveryScreenIsTidyInBothLanguages) {
  for (const std::string language : {"ptbr", "en"}) {
    Explore(language);
    app->Wait(1);
    // The comparison counts as 1 or 0: the narration plays once in Portuguese and not at all in
    // English.
    EXPECT_EQ(std::count(app->platform.played.begin(), app->platform.played.end(),
                         "Narration/ChooseArea"),
              language == "ptbr");
    for (int areaId = 1; areaId <= kAreaCount; ++areaId) {
      // The setting counts from 0, so this opens the carousel at the area wanted.
      Settings().SetInt("AreaScroller", areaId - 1);
      Open("AreaSelection");
      ExpectTidyScreen(fmt::format("areas-{}-{}", areaId, language));
      // Area 3 has no activities of its own, so each list is shown with those of area 1.
      Holder().CurrentArea = Holder().Activities->AreaContent[0];
      Open(ActivityListScene(areaId));
      ExpectTidyScreen(fmt::format("path-{}-{}", areaId, language));
    }
  }
}

}  // namespace
}  // namespace tarovin
