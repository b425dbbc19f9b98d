/*
 * Deals the option boards from compact mission descriptions and checks the deal, the judging and
 * the faults reported for unusable content. Mission turns strings such as "cat=cat" into answers
 * with pictures, and Open builds the variant under test. From there a test either plays by tapping
 * tiles by name, or calls the filler again to sample many deals without answering. After a judged
 * choice the feedback has to run out, which UntilPlaying waits for, before the next tap can count.
 */
#include "core/director.h"
#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;

/// Each answer is written as a picture of the content is, "name=id", or as a bare text.
Missao Mission(const std::string& question, const std::string& picture,
               const std::vector<std::string>& answers) {
  // An empty picture name gives an empty sprite, which is how a test says that the question has no
  // picture.
  Missao mission{.pergunta = question, .imagem = picture.empty() ? Sprite{} : ItemSprite(picture)};
  for (const std::string& answer : answers) {
    const auto parts = Split(answer, '=');
    mission.respostas.push_back({parts.front()});
    // A bare text gets an empty sprite as a placeholder, so answer i and picture i keep the same
    // index. "cat=cat" gives the name "cat" with a picture, whereas "snow" gives the name "snow"
    // with none.
    mission.respostasSprites.push_back(parts.size() > 1 ? ItemSprite(answer) : Sprite{});
  }
  return mission;
}

const std::vector<std::string> kAnimals{"cat=cat",   "cow=cow",   "dog=dog",   "duck=duck",
                                        "fish=fish", "frog=frog", "crab=crab", "bear=bear"};
// All eight use the same picture and differ only in their names, which are the numbers the sum
// board has to match.
const std::vector<std::string> kNumbered{"1=crab", "2=crab", "3=crab", "4=crab",
                                         "5=crab", "6=crab", "7=crab", "8=crab"};

class Option : public BoardTest {
 protected:
  void Open(const std::string& variant, std::vector<Missao> missions) {
    Deal(std::move(missions), BuildActivity, {.templateName = "option/" + variant});
  }

  /// The board may hold the right answer's name too, so this looks on the table only.
  static Object& TileOf(const std::string& name) {
    for (Object& tile : Find("Answers")->Children()) {
      // Looks for a child with the answer's name, so the result holds only until the next deal
      // moves the answers around.
      if (tile.FindChild(name)) return tile;
    }
    throw Fault("\"{}\" was not dealt", name);
  }
  void Choose(const std::string& name) { app->Tap(TileOf(name)); }
  // Goes directly to the filler, so the board is dealt again with no choice judged and no feedback
  // to wait for.
  static void DealAgain() { Require<IFillContent>("FillContent")->FillContent(); }

  static std::vector<std::string> DealtPictures() {
    std::vector<std::string> names;
    // The names come in the order of the table's list, which lets front() stand for the first
    // tile.
    for (const Sprite& sprite : Require<ISpriteList>("Answers")->GetSpriteList()) {
      names.push_back(sprite.name);
    }
    return names;
  }
};

TEST_F(Option, TheRightPictureIsAlwaysDealtAndNotAlwaysToTheSameTile) {
  const struct {
    const char* variant;
    Missao mission;
    const char* right;
  } cases[] = {
      {"outline", Mission("", "bear", kAnimals), "bear"},
      {"goes-with", Mission("", "milk+cow=egg", kAnimals), "cow"},
      {"sum", Mission("9", "2=crab", kNumbered), "7"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.variant);
    Open(row.variant, {row.mission});
    int onFirstTile = 0;
    for (int deals = 0; deals < 40; ++deals) {
      DealAgain();
      // An ASSERT and not an EXPECT, because the next line reads front(), which needs a list that
      // is not empty.
      ASSERT_THAT(DealtPictures(), Contains(row.right));
      onFirstTile += DealtPictures().front() == row.right;
    }
    // On a table of four, chance puts the right answer on the first tile in about 10 of 40 deals.
    // The limit of 25 leaves wide room for luck, yet catches an answer that is fixed there, which
    // would give 40.
    EXPECT_LT(onFirstTile, 25);
  }
}

TEST_F(Option, WithoutAQuestionPictureOneOfTheOptionsIsAsked) {
  Open("outline", {Mission("", "", kAnimals)});
  for (int deals = 0; deals < 20; ++deals) {
    DealAgain();
    // The question differs from deal to deal, so it is read back and looked up among the options
    // of the same deal.
    EXPECT_THAT(DealtPictures(), Contains(Require<ISprite>("Question")->GetSprite().name));
  }
}

TEST_F(Option, ContentThatWouldLeaveADeadBoardIsReported) {
  const struct {
    const char* variant;
    Missao mission;
    const char* error;
  } cases[] = {
      {"picture-to-text", Mission("A", "cat", {"A", "B", "C"}),
       "3 answers do not fit a table of 4"},
      {"outline", Mission("", "cat", {"cat=cat", "dog=dog"}), "2 answers cannot fill a table of 4"},
      {"goes-with", Mission("", "COW=cow", kAnimals), "no picture answers \"COW\""},
      {"sum", Mission("nine", "2=crab", kNumbered), "nine"},
      {"word-to-word", Mission("4", "", {"a/b", "c/d", "e/f", "plain"}), "\"plain\" should be two"},
      {"word-to-picture", Mission("cat", "", kAnimals), "no element 4"},
      {"color-to-picture", Mission("cat/1,2,3", "", {"cat=cat"}),
       "1 answers do not fit a table of 4"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.variant);
    Open(row.variant, {row.mission});
    ExpectError(row.error);
  }
  // These logged lines carry the numbers of the first row, 3 answers for a table of 4.
  EXPECT_TRUE(Logged("Details: Tamanho Diferente do Array"));
  EXPECT_TRUE(Logged(" Vator da Referencia: 3"));
  EXPECT_TRUE(Logged(" Vetor do Objeto: 4"));
}

TEST_F(Option, ShowingEveryAnswerNeedsAFullTableWithTheRightOneOnIt) {
  // Exactly as many answers as a table of four holds, so the rows that use it fail for the missing
  // name and not for the count.
  const std::vector<std::string> four(kAnimals.begin(), kAnimals.begin() + 4);
  const std::vector<std::string> colors{"1,0,0/a", "2,0,0/b", "3,0,0/c", "4,0,0/d"};
  const char* missing = "\"bear\" is not among the answers";
  const struct {
    const char* variant;
    Missao mission;
    const char* error;
  } cases[] = {
      {"word-to-picture", Mission("bear", "", {"a/bear=bear", "b=cat", "c=cow", "d=dog"}), missing},
      {"delivery", Mission("bear", "fish", four), missing},
      {"picture-to-text", Mission("bear", "bear", four), missing},
      {"color-to-picture", Mission("bear/1,2,3", "", four), missing},
      {"color-to-name", Mission("5,0,0/bear", "", colors), missing},
      {"name-to-color", Mission("1,0,0/a", "", colors), "4 answers do not fit a table of 5"},
      {"word-to-picture", Mission("cat", "", {"cat=cat"}), "1 answers do not fit a table of 4"},
      {"picture-or-none", Mission("a", "sun", {"a", "b=cat"}), "2 answers do not fit a table of 4"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.variant);
    Open(row.variant, {row.mission});
    ExpectError(row.error);
  }
}

TEST_F(Option, AnAnswerIsJudgedByItsNameAndSpokenAsItsWords) {
  // The first answer is named "cat" and worded "a kitten". The mission is dealt twice, so the same
  // answers are on offer whichever of the two is current.
  const Missao mission = Mission("cat", "", {"cat/a kitten=cat", "cow=cow", "dog=dog", "x=frog"});
  Open("word-to-picture", {mission, mission});
  Choose("cow");
  EXPECT_FALSE(Find("Marker")) << "a wrong choice loses its marker at once";
  app->UntilPlaying();

  Choose("cat");
  EXPECT_EQ(app->platform.spoken.back().text, "a kitten");
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(Option, AChosenInsectIsGrayUntilItsFeedbackEnds) {
  Open("outline", {Mission("", "cat=cat", {"cat=cat", "cow=cow", "dog=dog", "frog=frog"})});
  EXPECT_EQ(Find<Image>("Window")->flatColor, kWhite);

  // A wrong choice, so that the same insect can be looked at again after the feedback.
  Choose("cow");
  EXPECT_EQ(Find<Image>("cow")->color, kGray);
  app->UntilPlaying();
  EXPECT_EQ(Find<Image>("cow")->color, kWhite);
  EXPECT_FALSE(Find("Marker"));
  EXPECT_EQ(Require<IString>("Collector")->GetString(), "-Negativo-");
}

TEST_F(Option, PlayWaitsForTheVanToComeBack) {
  const std::vector<std::string> four(kAnimals.begin(), kAnimals.begin() + 4);
  Open("delivery", {Mission("cat", "fish", four), Mission("dog", "bone", four)});
  // The same object is followed through the whole trip, and its position is noted first to check
  // that it returns to exactly that place.
  const Ref<Object> van = Find("Question")->Child(0);
  const Vec2 stop = van->position;

  Choose("cat");
  app->Wait(3.7);
  EXPECT_EQ(Require<ISprite>("Question")->GetSprite().name, "bone");
  // The position is the van's center, so half the width is taken off to get its left edge. Once
  // that edge has passed 960, no part of the van is left on the screen.
  EXPECT_GT(van->position.x - van->size.x / 2, 960) << "the load changes out of sight";
  app->Wait(1.6);
  // 5.3 seconds after the choice play is still held back, and 0.3 seconds later it has resumed. A
  // change in the length of the feedback or of the drive needs new waits here.
  EXPECT_FALSE(Director().IsPlaying());
  app->Wait(0.3);
  EXPECT_TRUE(Director().IsPlaying());
  EXPECT_EQ(van->position, stop);
}

TEST_F(Option, EachFeelingNeedsANewChoiceAndShowsItsOwnMissionsPictures) {
  Open("feelings", {Mission("First", "sun", {kAnimals.begin(), kAnimals.begin() + 5}),
                    Mission("Second", "sun", {kNumbered.begin(), kNumbered.begin() + 5})});
  // The question is "First", which is none of the answers, and the choice is still a hit: here it
  // matters that something was chosen, not what.
  Choose("duck");
  app->Wait(1);
  EXPECT_EQ(app->platform.spoken.back().text, "duck") << "the verdict names the feeling chosen";
  EXPECT_TRUE(app->Shows("DUCK"));
  app->UntilPlaying();
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_TRUE(app->Shows("Second"));
  // The picture named "3" exists only in the second mission, so it shows that the table has been
  // filled anew.
  EXPECT_EQ(Find<Image>("3")->sprite, ItemSprite("3=crab"));
  EXPECT_FALSE(Find("Marker"));

  // Noted before the check, because the phrases spoken in the first mission are still in the list.
  const auto said = app->platform.spoken.size();
  // Calls the checker without a tap on a tile. The choice made in the first mission must not carry
  // over, so this is a miss.
  Require<ICheckContent>("CheckContent")->Check();
  app->UntilPlaying();
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(app->platform.spoken.size(), said) << "no choice, no name";
}

TEST_F(Option, ASlotShowsEitherAPictureOrItsText) {
  const Missao mission = Mission("snow/255,0,0", "", {"cat=cat", "cow=cow", "dog=dog", "snow"});
  Open("color-to-picture", {mission, mission});
  // Repeated deals move the answers between tiles, so a tile that kept the picture or the text of
  // an earlier deal would be caught.
  for (int deals = 0; deals < 10; ++deals) {
    DealAgain();
    EXPECT_THAT(TileOf("snow").GetAll<Image>(),
                Each(testing::Truly([](const auto& image) { return !image->sprite; })));
    EXPECT_THAT(TileOf("cat").GetAll<Text>(), IsEmpty());
  }
  EXPECT_TRUE(app->Shows("snow"));
  Choose("snow");
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(Option, ACaptionShowsTheSecondPartAndAPlainAnswerTheFirst) {
  Open("picture-or-none",
       {Mission("none", "sun", {"a/Kitty=cat", "Cow=cow", "Dog=dog", "none/x"})});
  std::vector<std::string> shown;
  // Collects the captions in table order, which the last check relies on: the answer without a
  // picture has to come at the end.
  for (const auto& text : Find("Answers")->GetAll<Text>()) shown.push_back(text->text);
  EXPECT_THAT(shown, testing::UnorderedElementsAre("Kitty", "Cow", "Dog", "none"));
  EXPECT_EQ(shown.back(), "none");
}

}  // namespace
}  // namespace tarovin
