/*
 * Opens the guide screens on made-up JSON replies and checks the cards, progress bars, locks and
 * scrolling that come of them. `Guide` writes one guide, `List` serves several and opens the book
 * screen, and `OpenGuide` taps on to the grid of activities. A reply must be in place before its
 * scene opens, and a new one replaces the last. What was tapped is read back from the data holder.
 */
#include <set>

#include "engine/image.h"
#include "shell/guides/guide_card.h"
#include "shell/guides/guide_list.h"
#include "shell/listing_test.h"

namespace tarovin {
namespace {

/// `finished` has a letter for each activity from 901 on: "y" when it is finished.
std::string Guide(int id, const std::string& name, const std::string& finished, int category = 1,
                  bool sequential = false) {
  std::vector<std::string> activities;
  for (const char flag : finished) {
    // The number is taken before the push, so "yn" gives a finished 901 and an unfinished 902. fmt
    // writes a bool as true or false, which is valid JSON.
    activities.push_back(fmt::format(R"({{"ActivityNumber": {}, "Finished": {}}})",
                                     901 + Count(activities), flag == 'y'));
  }
  return fmt::format(
      R"({{"Id": {}, "Name": "{}", "GuideCategoryId": {}, "Sequential": {}, "ActivityContent": [{}]}})",
      id, name, category, sequential, Join(activities, ","));
}

class GuidesTest : public ListingTest {
 protected:
  void List(const std::vector<std::string>& guides) {
    Answer("guides/book/", "[" + Join(guides, ",") + "]");
    Open("BookGuidesSelection");
  }

  void OpenGuide(const std::string& guide) {
    List({guide});
    app->Tap("GuideCard");
    app->Until("BookGuideActivitySelection");
    app->Step();
  }
};

TEST_F(GuidesTest, EachKindListsItsOwnGuidesAndOpensItsOwnGrid) {
  const struct {
    std::string name, path;
    GuideTypeEnum type;
  } kinds[] = {{"Teacher", "guides/", GuideTypeEnum::Teacher},
               {"Book", "guides/book/", GuideTypeEnum::Book},
               {"Ondrel", "guides/ondrel/", GuideTypeEnum::Ondrel}};
  for (const std::string language : {"ptbr", "en"}) {
    Begin("ana", language);
    for (const auto& kind : kinds) {
      // Replies are matched by the end of the address: one for "guides/" does not answer a request
      // for "guides/book/", so each screen has to ask for its own kind.
      Answer(kind.path, fmt::format("[{},{},{}]", Guide(1, "Brincando com números", "yyyy"),
                                    Guide(2, "Unidade 3: Onde eu moro", "ynnnn", 1, true),
                                    Guide(3, "Bingo", "nnn", 2)));
      Open(kind.name + "GuidesSelection");
      EXPECT_EQ(Holder().CurrentGuideType, kind.type);
      EXPECT_TRUE(app->Shows("BRINCANDO COM NÚMEROS"));
      EXPECT_FALSE(app->CanTap("NextButton"));
      ExpectTidyScreen("guides-" + kind.name + "-" + language);

      // The second tap comes while the first card is opening and must not change the choice, so
      // the guide with Id 2 stays current.
      app->Tap(Card(1));
      app->Tap(Card(0));
      app->Until(kind.name + "GuideActivitySelection");
      EXPECT_EQ(Holder().CurrentGuide->Id, 2);
      ExpectTidyScreen("guide-" + kind.name + "-" + language);
    }
  }
}

TEST_F(GuidesTest, ColorsAndIconsFollowFromTheGuideAndDoNotRepeat) {
  Begin();
  std::vector guides{Guide(7, "Açaí  e mel", "nnn")};
  // Ids at the limit of int, below zero and at zero must still give a valid index. The equal
  // guides at the end would share one icon if it came from id and name alone.
  for (const int id : {2147483647, -5, 0, 1999999999, 3, 3, 3, 3}) {
    guides.push_back(Guide(id, "Um nome", "nn"));
  }
  List(guides);

  const auto list = Row().Get<GuidesGridPopulator>();
  const auto iconOf = [](int card) { return Card(card).Child(0).Child(0).Get<Image>()->sprite; };
  // The index is 924 % 8 = 4 here and 77 % 8 = 5 for the icon. The name has 11 characters with
  // both spaces, but 13 bytes in UTF-8.
  EXPECT_EQ(Card(0).Child(0).Get<Renderer>()->color, list->colors[7 * 11 * 3 * 4 % 8]);
  EXPECT_EQ(iconOf(0), list->icons[7 * 11 % 8]);
  std::set<std::string> icons;
  for (int card = 0; card < 8; ++card) icons.insert(iconOf(card).path);
  EXPECT_EQ(icons.size(), 8u);
  // The first eight cards have used up the icons, so the ninth repeats the one at its own index,
  // 21 % 8 = 5.
  EXPECT_EQ(iconOf(8), list->icons[3 * 7 % 8]);
}

TEST_F(GuidesTest, ANameTooLongForItsCardIsCutShort) {
  // On a phone the name keeps capitals of 12 points (see `ExpectTidyScreen`) and is cut shorter.
  for (const platform::HeadlessOptions& screen :
       {platform::HeadlessOptions{}, {.size = {844, 390}, .handheld = true}}) {
    Begin("ana", "ptbr", screen);
    List({Guide(1, "Revisão do segundo bimestre: leitura, escrita e números até cem", "nn"),
          Guide(2, std::string(3000, 'W'), "nn")});
    app->Step();
    EXPECT_TRUE(app->Shows("REVISÃO DO SEGUNDO"));
    EXPECT_TRUE(app->Shows("WW…"));
    ExpectTidyScreen(screen.handheld ? "guides-long-names-phone" : "guides-long-names");
  }
}

TEST_F(GuidesTest, TheBarHasASectionForEachActivity) {
  Begin();
  List({Guide(1, "A", "nynn"), Guide(2, "B", "y"), Guide(3, "C", "")});
  const auto bars = Row().GetAll<GuideProgressManager>();
  // One finished activity of four fills a quarter and needs three dividers. A guide without
  // activities gives 0 rather than a division by zero.
  const std::pair<float, int> expected[] = {{0.25f, 3}, {1, 0}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(bars[i]->bar->scale.x, expected[i].first);
    EXPECT_EQ(bars[i]->activitiesAmount->ChildCount(), expected[i].second);
  }
  EXPECT_FLOAT_EQ(bars[0]->activitiesAmount->Child(1).position.x, bars[0]->bar->size.x / 2);
}

TEST_F(GuidesTest, AnEmptyListOffersToAskAgainAndAFailureLeadsToTheLogin) {
  Begin();
  List({});
  ExpectTidyScreen("guides-none");

  Answer("guides/book/", "", 500);
  // Forgets the earlier requests, so that the count below covers the retry alone and shows that a
  // failed one is not repeated by itself.
  app->platform.requests.clear();
  app->Tap("RetryButton");
  app->Wait(3);
  EXPECT_EQ(app->platform.requests.size(), 1u);
  EXPECT_FALSE(ScenesTransitioner::OnMaskCanvas()->haveToUnload);
  ASSERT_EQ(app->Controls().size(), 1u);
  app->Tap(app->Controls()[0].point);
  app->Until("Login");
}

TEST_F(GuidesTest, OnlyTheActivityJustBeforeLocksACard) {
  Begin();
  for (const bool sequential : {true, false}) {
    OpenGuide(Guide(1, "A", "nyn", 1, sequential));
    for (int i = 0; i < 3; ++i) {
      // With "nyn" the second card is locked though finished, since the first is not; the third is
      // open, since the second is finished.
      const bool locked = sequential && i == 1;
      EXPECT_EQ(Card(i).Child(3).IsActive(), i == 1);
      EXPECT_EQ(Card(i).Child(4).IsActive(), locked);
      EXPECT_EQ(Card(i).Get<Button>()->IsInteractable(), !locked);
    }
  }
}

TEST_F(GuidesTest, OnlyAPupilInAClassGuideGetsTheBingoCard) {
  const struct {
    GameType user;
    int category;
    const char* loader;
  } cases[] = {{GameType::Student, 1, "Inicio1_T902"},
               {GameType::Student, 2, "Inicio1_902"},
               {GameType::Teacher, 2, "Inicio1_T902"}};
  Begin();
  for (const auto& c : cases) {
    // The guide is opened as a pupil in each case and the type is swapped just before the tap, so
    // the loader must be chosen at the tap.
    Director().SwapGameType(GameType::Student);
    OpenGuide(Guide(1, "A", "nnn", c.category));
    Director().SwapGameType(c.user);
    app->Tap(Card(1));
    app->Tap(Card(2));
    app->Until(c.loader);
    EXPECT_EQ(Holder().CurrentGuideActivity, Holder().CurrentGuide->ActivityContent[1]);
  }
}

TEST_F(GuidesTest, TheGridReopensAtTheCardBeforeTheLastOneAsFarAsItScrolls) {
  Begin();
  Settings().SetInt("ActivityScroller", 5);
  OpenGuide(Guide(1, "Long", "nnnnnnnnnnnn"));
  // A stored 5 moves the row four card steps to the left, which puts card 4 where card 0 began.
  // Two cards cannot scroll, so the row below stays at 0.
  EXPECT_FLOAT_EQ(Row().position.x, -4 * (Card(1).position.x - Card(0).position.x));
  OpenGuide(Guide(2, "Short", "nn"));
  EXPECT_FLOAT_EQ(Row().position.x, 0);
}

}  // namespace
}  // namespace tarovin
