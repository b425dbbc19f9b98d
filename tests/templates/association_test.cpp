/*
 * Plays the game in which words from a bank go into blanks, and checks that no word is lost,
 * doubled or judged wrongly. DealRows sets up a board, the helpers read words off the scene, and
 * the tests press through the driver and let time pass, since a wrong word needs some before it is
 * back.
 */
#include "core/director.h"
#include "core/language.h"
#include "core/shuffle.h"
#include "support/activity_test.h"
#include "templates/other/association/play.h"
#include "templates/other/rows.h"

namespace tarovin {
namespace {

using testing::UnorderedElementsAreArray;

const std::vector<std::string> kBank{"bee", "Bee", "cow", "hen", "ant", "owl"};

class FillTheBlank : public BoardTest {
 protected:
  // A question is a word and its row, as "bee;4". The bank goes into the first mission alone, so
  // `questions` must not be empty.
  void DealRows(const std::vector<std::string>& questions, const std::vector<std::string>& bank) {
    InterfaceContentHolder::Instance().Setup(R"({"61.row0": "_", "61.row1": "_", "61.row2": "_",
                                                 "61.row3": "_", "61.row4": "_", "61.row5": "_"})");
    std::vector<Missao> missions;
    missions.reserve(questions.size());
    for (const std::string& question : questions) missions.push_back({.pergunta = question});
    for (const std::string& word : bank) missions[0].respostas.push_back({word});
    Deal(missions, BuildActivity, *ActivityNumbered(61));
  }

  static Object& Blank(int row) { return QuestionRows::GapOf(Find("Questions")->Child(row)); }
  static std::string WordIn(const Object& place) { return place.Get<Text>()->text; }

  /// Those in the bank and those in the blanks.
  static std::vector<std::string> AllWords() {
    std::vector<std::string> words;
    for (const auto& place : FindAll<WordPlace>()) {
      if (!place->IsEmpty()) words.push_back(place->Word().text);
    }
    return words;
  }

  // The match is exact, so "bee" and "Bee" are different slots. The slot is returned because its
  // text changes once the word leaves, and a test may watch it come back.
  Object& TapWord(const std::string& word) {
    for (Object& slot : Find("Answers")->Children()) {
      if (WordIn(slot) != word) continue;
      app->Tap(slot);
      return slot;
    }
    throw Fault("\"{}\" is not in the bank", word);
  }
};

TEST_F(FillTheBlank, AWrongWordGoesBackAndARightOneIsLockedIn) {
  DealRows({"bee;4", "cow;1"}, kBank);

  const Object& slot = TapWord("Bee");
  EXPECT_EQ(WordIn(Blank(4)), "Bee");
  app->UntilPlaying();
  EXPECT_EQ(WordIn(slot), "Bee");
  EXPECT_EQ(WordIn(Blank(4)), "");

  app->Tap(Blank(4));
  EXPECT_EQ(Play::Misses(), 2) << "the word was still picked, and capitals matter";
  app->UntilPlaying();

  TapWord("bee");
  app->UntilPlaying();
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_THROW(app->Tap(Blank(4)), Fault);
  EXPECT_LT(Blank(1).WorldPosition().y, Blank(4).WorldPosition().y) << "rows follow each other";

  app->Tap(Blank(1));
  EXPECT_TRUE(Director().IsPlaying()) << "nothing is picked after a hit";
}

TEST_F(FillTheBlank, NoOrderOfPressesLosesOrDoublesAWord) {
  DealRows({"bee;0", "cow;1", "hen;2", "ant;3"}, kBank);
  app->frameSeconds = 0.25;
  // Stopping at the third of four hits keeps the round from ending.
  for (int press = 0; press < 120 && Play::Hits() < 3; ++press) {
    auto places = FindAll<WordPlace>();
    // A tap on a point also works for a locked blank, where a tap on the object would throw.
    app->Tap(Driver::ScreenPointOf(TakeRandom(places)->Owner()));
    app->Wait(RandomInt(0, 4));
    ASSERT_THAT(AllWords(), UnorderedElementsAreArray(kBank)) << "after press " << press;
  }
  EXPECT_GT(Play::Hits(), 0);
}

TEST_F(FillTheBlank, AWordPressedBeforeTheLastOneIsBackTakesNothingAway) {
  DealRows({"bee;0"}, kBank);
  TapWord("cow");
  // Starting the game at once lets "hen" be pressed while "cow" is still on its way back.
  Director().StartGame();
  TapWord("hen");
  app->Wait(3.5);
  EXPECT_THAT(AllWords(), UnorderedElementsAreArray(kBank));
  EXPECT_EQ(WordIn(Blank(0)), "");
}

TEST_F(FillTheBlank, ContentThatCannotBeSolvedIsAFault) {
  for (const auto& [question, error] : {std::pair{"bee", "should be two texts"},
                                        {"bee;x", "\"x\""},
                                        {"bee;6", "6"},
                                        {"fox;0", "does not hold the word \"fox\""}}) {
    DealRows({question}, kBank);
    ExpectError(error);
  }

  DealRows({"bee;0"}, {"bee"});
  // Logged only looks, while ExpectError erases the lines it matches, so this check has to come
  // first in case one line holds both texts.
  EXPECT_TRUE(Logged("Details: Tamanho Diferente do Array"));
  ExpectError("1 answers do not fit a table of 6");

  DealRows({"bee;0", "cow;0"}, kBank);
  // "bee" is placed first and time passes, so that the second mission, which asks for row 0 again,
  // gets its turn.
  TapWord("bee");
  app->Wait(3.1);
  ExpectError("two missions ask for row 0");
}

}  // namespace
}  // namespace tarovin
