/*
 * Plays the boards on which tiles are tapped two by two and then confirmed, and checks the
 * numbering, the judging, the speech and the faults for bad content. DealPairs supplies the same
 * mission twice on a table of four tiles, so a board can be played again after a verdict. Tiles
 * are reached by index or by the text they show, and Numbers sums up which of them are paired so
 * far. Tests that go through several variants call Restart first, so that each round begins with a
 * new app.
 */
#include <nlohmann/json.hpp>

#include "core/director.h"
#include "core/language.h"
#include "engine/image.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PairBoards : public BoardTest {
 protected:
  /// Two pairs, and the same mission twice.
  void DealPairs(const std::string& variant, const std::vector<std::string>& answers,
                 const std::vector<std::string>& pictures = {}, const std::string& count = "2",
                 float textSize = 60) {
    // The prompt text is set before the board is dealt, so it is there when the board is built.
    InterfaceContentHolder::Instance().Setup(R"({"00.prompt": "Forme os pares"})");
    // The number of pairs travels as the question's text, so a test can pass something that is not
    // a number.
    Missao mission{.pergunta = count};
    for (const std::string& answer : answers) mission.respostas.push_back({answer});
    for (const std::string& id : pictures) mission.respostasSprites.push_back(ItemSprite(id));
    // The table keeps its two pairs whatever count says. That is how count "3" leads to 6 answers
    // for a table of 4. The nested braces make a JSON object, since each inner list is a string
    // followed by a value.
    const Options options(std::make_shared<nlohmann::json>(
        nlohmann::json{{"pairs", 2}, {"textSize", textSize}}));
    Deal({mission, mission}, BuildActivity,
         {.templateName = "pair/" + variant, .options = options});
  }

  static Object& Tile(int index) { return Find("Answers")->Child(index); }
  static Image& Picture(int index) { return *Tile(index).Child(0).Get<Image>(); }

  void Tap(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      for (int i = 0; i < 4; ++i) {
        // Taps each tile that shows the text and does not stop at the first. A text that no tile
        // shows is passed over silently, so a misspelled one appears only as a missing number.
        if (Tile(i).FindChild("Text")->Get<Text>()->text == text) app->Tap(Tile(i));
      }
    }
  }

  /// The pair numbers that the tiles show, in ascending order.
  static std::string Numbers() {
    std::string numbers;
    for (int i = 0; i < 4; ++i) {
      const Object& number = *Tile(i).FindChild("Number");
      // Checked at each call: a tile has its marker exactly when it has its number.
      EXPECT_EQ(Tile(i).FindChild("Marker")->IsActive(), number.IsActive());
      if (number.IsActive()) numbers += number.Get<Text>()->text;
    }
    // The deal decides where the tiles lie, so the digits are sorted. Tiles showing 2, 1, nothing
    // and 1 give "112".
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

TEST_F(PairBoards, ATileCountsOnceAndTheEraserStartsOverWithoutAMiss) {
  DealPairs("text-with-text", {"A/a", "B/b", "C/c"});
  EXPECT_FALSE(app->Shows("C")) << "the first answers are the ones dealt";
  // The first A gets 1, its repeat is ignored, b completes pair 1 and B opens pair 2, which leaves
  // "112".
  Tap({"A", "A", "b", "B"});
  EXPECT_EQ(Numbers(), "112");

  app->Tap("ResetButton");
  EXPECT_EQ(Numbers(), "");
  // The order within a pair is free: b and B make the first pair, A and a the second.
  Tap({"b", "B", "A", "a"});
  app->Tap("ConfirmButton");
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_EQ(Play::Misses(), 0);
}

TEST_F(PairBoards, AnUnfinishedBoardIsAMissAndIsFreeAgainWhenPlayStarts) {
  for (const char* variant : {"text-with-text", "banners"}) {
    SCOPED_TRACE(variant);
    // The counters have to start from zero for each variant, because the checks below expect
    // exactly one miss and one hit.
    Restart({});
    DealPairs(variant, {"A/a", "B/b"});
    Tap({"A", "a", "B"});
    app->Tap("ConfirmButton");
    // The second press comes while the first is being judged and must not add another miss.
    app->Tap("ConfirmButton");
    app->UntilPlaying();
    EXPECT_EQ(Play::Misses(), 1);
    EXPECT_EQ(Numbers(), "");

    Tap({"A", "a", "B", "b"});
    app->Wait(0.5);
    app->Tap("ConfirmButton");
    app->UntilPlaying();
    EXPECT_EQ(Play::Hits(), 1);
    EXPECT_EQ(Numbers(), "");
    // One hit with two missions dealt fills half of the bar.
    EXPECT_FLOAT_EQ(Find("HitsCounter")->FindChild("Bar")->scale.x, 0.5f);
  }
}

TEST_F(PairBoards, ColorsWhoseChannelsReadAlikeInARowAreNoPair) {
  // The odd tiles give "0.11", "0.2", "1" and the even ones "0.1", "1", "0.21"; both run together
  // as "0.110.21". Only a comparison channel by channel, or one with separators, tells them apart.
  DealPairs("color", {"0,0,0", "255,255,255"});
  // Both are "0.110.21" when their channels are written without a separator.
  for (int i = 0; i < 4; ++i)
    Picture(i).color = i % 2 ? Color{0.11f, 0.2f, 1} : Color{0.1f, 1, 0.21f};
  // Tapping in index order pairs tile 0 with 1 and tile 2 with 3, so both pairs mix the two colors
  // and the board must be a miss.
  for (int i = 0; i < 4; ++i) app->Tap(Tile(i));
  app->Tap("ConfirmButton");
  EXPECT_EQ(Play::Misses(), 1);
}

TEST_F(PairBoards, ANameTileSaysItsNameAndAColorTileOnlyClicks) {
  DealPairs("color-with-name", {"255,0,0/RED", "0,0,255/BLUE"});
  int names = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Text& text = *Tile(i).FindChild("Text")->Get<Text>();
    // A color tile has a text object as well, but an inactive one, which is what tells the two
    // kinds apart.
    const bool isName = text.Owner().IsActive();
    names += isName;
    EXPECT_EQ(text.text, isName ? Picture(i).Owner().name : "") << "a color tile holds no answer";

    // Cleared for each tile, so that the checks below see only what this tap caused.
    app->platform.spoken.clear();
    app->platform.played.clear();
    app->Tap(Tile(i));
    if (isName) {
      ASSERT_EQ(Count(app->platform.spoken), 1);
      EXPECT_EQ(app->platform.spoken.back().text, ToLower(Picture(i).Owner().name));
    } else {
      EXPECT_THAT(app->platform.spoken, testing::IsEmpty());
      EXPECT_THAT(app->platform.played, testing::Contains(testing::HasSubstr("click")));
    }
  }
  EXPECT_EQ(names, 2);
}

TEST_F(PairBoards, ATextShowsWhatIsBeforeTheSlashAndItsPictureSaysTheRest) {
  DealPairs("picture-with-text", {"MEOW/cat", "MOO/cow"}, {"cat", "cow"});
  EXPECT_TRUE(app->Shows("MEOW") && app->Shows("MOO"));
  EXPECT_FALSE(app->Shows("cat"));
  app->Tap(Tile(3));
  // The deal decides which animal lands here, so the expected word is read from the tile's own
  // sprite.
  EXPECT_EQ(app->platform.spoken.back().text, Picture(3).sprite.name);
}

TEST_F(PairBoards, ABoardsWordsShareOneSizeAndALongOneBreaksItsLine) {
  // The size of 150, well above the usual 60, forces the long text to break or shrink, and the
  // short one has to follow it to the same size.
  DealPairs("picture-with-text", {"NO LITTERING/no littering", "TRASH/trash"},
            {"no-littering", "litter-in-bin-sign"}, "2", /*textSize=*/150);
  const std::array words{Tile(0).FindChild("Text")->Get<Text>(),
                         Tile(1).FindChild("Text")->Get<Text>()};
  EXPECT_EQ(words[0]->ShownFontSize(), words[1]->ShownFontSize());
  for (const auto& word : words) EXPECT_FALSE(word->Overflows()) << word->text;
}

TEST_F(PairBoards, EachPictureHasOneSilhouetteEvenWhenItsNameContainsAnother) {
  // Odd seeds deal "shadow" and even ones "silhouette", three deals each. "girassol" contains
  // "sol", so a search by part of a name could give both pictures the same silhouette, depending
  // on the order dealt.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Restart({.seed = seed});
    DealPairs(seed % 2 ? "shadow" : "silhouette", {"sol", "girassol"},
              {"sol=sun", "girassol=tulip"});
    std::vector<bool> hidden;
    hidden.reserve(4);
    for (int i = 0; i < 4; ++i)
      hidden.push_back(Picture(i).color == kBlack || Picture(i).flatColor);
    EXPECT_THAT(hidden, ElementsAre(true, true, false, false));
    EXPECT_THAT((std::vector{Picture(0).sprite.name, Picture(1).sprite.name}),
                UnorderedElementsAre("sol", "girassol"));
  }
}

TEST_F(PairBoards, ContentThatCannotBeDealtSaysWhy) {
  const struct {
    const char* variant;
    std::vector<std::string> answers;
    const char* count;
    const char* complaint;
  } cases[] = {
      {"text", {"a", "b"}, "two", "not a number of pairs"},
      {"text", {"a", "b"}, "2147483647", "not a number of pairs"},
      {"text", {"a"}, "2", "2 pairs cannot be drawn from 1"},
      {"text", {"a", "b", "c"}, "3", "6 answers do not fit a table of 4"},
      {"text-with-text", {"A/a", "B"}, "2", "should be two texts"},
      {"text-picture", {}, "2", "2 pairs cannot be drawn from 0"},
  };
  for (const auto& [variant, answers, count, complaint] : cases) {
    Restart({});
    DealPairs(variant, answers, {}, count);
    ExpectError(complaint);
  }
}

}  // namespace
}  // namespace tarovin
