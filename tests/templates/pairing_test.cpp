/*
 * Tests two boards on which answers are assigned to pictures, one with words and one with
 * pictures. Both work by two taps: the first picks something up and the second says where it goes,
 * so each board remembers a pick between taps. Much of the testing is about that memory, which
 * must be empty after an undo, a miss, a new fill or a new mission. Confirm judges the whole board
 * and waits until play resumes.
 */
#include "core/director.h"
#include "support/activity_test.h"
#include "templates/other/pairing/pictures_board.h"
#include "templates/other/pairing/texts.h"

namespace tarovin {
namespace {

using Words = std::vector<std::string>;

Missao MissionOf(const std::string& question, const Words& answers, const Words& pictures) {
  // Answers and pictures are added separately, so their numbers may differ; the fault tests depend
  // on that. For the word board the question lists the expected word of each slot, separated by
  // semicolons.
  Missao mission{.pergunta = question};
  for (const std::string& answer : answers) mission.respostas.push_back({answer});
  for (const std::string& picture : pictures) {
    mission.respostasSprites.push_back(ItemSprite(picture));
  }
  return mission;
}

const Words kAnimals{"cat", "dog", "cow", "pig"};

class PairingTexts : public BoardTest {
 protected:
  void DealWords(std::vector<Missao> missions) {
    Deal(std::move(missions), BuildActivity, {.templateName = "pairing/texts"});
  }

  /// The label under a picture, and the card that has a word.
  static Text& Label(const std::string& picture) {
    const auto board = Require<PairAssociationQuestionManager>("Questions");
    int slot = 0;
    while (At(board->currentQuestion, slot)->sprite.name != picture) ++slot;
    return *board->currentAnswer[slot];
  }
  static Text& Card(const std::string& word) {
    for (const auto& card : Find("Answers")->GetAll<Text>()) {
      // Finds a card by the word it holds now. Once the word has moved away, the same card can be
      // reached only through a reference taken earlier.
      if (card->text == word) return *card;
    }
    throw Fault("no card has \"{}\"", word);
  }

  void Move(const Text& from, const Text& to) {
    // Both arguments are looked up before the first tap, so a move that exchanges the words cannot
    // mislead the search.
    app->Tap(from.Owner());
    app->Tap(to.Owner());
  }
  void Confirm() {
    app->Tap("ConfirmButton");
    app->UntilPlaying();
  }
};

TEST_F(PairingTexts, WordsMoveBetweenCardsAndLabelsAndStayThereAfterAMiss) {
  DealWords({MissionOf("cat;dog;cow;pig", kAnimals, kAnimals)});
  app->platform.played.clear();
  app->Tap(Label("cat").Owner());
  EXPECT_THAT(app->platform.played, testing::IsEmpty()) << "an empty label cannot be picked";

  Move(Card("dog"), Label("cat"));
  Move(Card("cat"), Label("dog"));
  // The labels hold "dog" and "cat" the wrong way round, and moving one onto the other exchanges
  // them.
  Move(Label("cat"), Label("dog"));
  EXPECT_EQ(Label("cat").text, "cat");
  EXPECT_EQ(Label("dog").text, "dog");

  // A second tap on the picked label drops the pick, so its color is white again.
  Move(Label("cat"), Label("cat"));
  EXPECT_EQ(Label("cat").color, kWhite);

  Text& card = Card("cow");
  // Another exchange: the card receives "dog" and the label gets "cow" in return. That wrong
  // label, along with two empty ones, makes the confirmation a miss, and the words must stay where
  // they are.
  Move(Label("dog"), card);
  EXPECT_EQ(card.text, "dog");

  Confirm();
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(Label("cat").text, "cat");
  EXPECT_EQ(Label("dog").text, "cow");
}

TEST_F(PairingTexts, APickDoesNotOutliveItsMission) {
  const Words next{"one", "two", "three", "four"};
  DealWords(
      {MissionOf("cat;;;", kAnimals, kAnimals), MissionOf("one;two;three;four", next, kAnimals)});
  Move(Card("cat"), Label("cat"));
  Text& picked = Card("pig");
  // This pick is left open on purpose when the board is confirmed.
  app->Tap(picked.Owner());
  EXPECT_EQ(picked.color, kGray);
  Confirm();
  ASSERT_EQ(Play::Hits(), 1) << "an empty part expects an empty label";

  EXPECT_EQ(picked.color, kWhite);
  // If the pick had survived, this tap would put a word on the empty label.
  app->Tap(Label("dog").Owner());
  EXPECT_EQ(Label("dog").text, "");
  EXPECT_THAT(Require<IStringList>("Answers")->GetStringList(),
              testing::UnorderedElementsAreArray(next));
}

TEST_F(PairingTexts, ContentThatCannotBeSolvedIsAFault) {
  DealWords({MissionOf("cat;dog;cow", kAnimals, kAnimals)});
  ExpectError("4 pictures and 3 words do not fit 4 slots");
  // Two slots ask for "cow" but only one card has it, so the second slot could not be filled.
  DealWords({MissionOf("cat;dog;cow;cow", kAnimals, kAnimals)});
  ExpectError("no card has the word \"cow\"");
}

class PairingPictures : public BoardTest {
 protected:
  void DealPairs(const Words& faces = {"cat=cat-face", "dog=dog-face", "cow=cow-face",
                                       "pig=pig-face"}) {
    Words pictures = kAnimals;
    pictures.insert(pictures.end(), faces.begin(), faces.end());
    // The four animals come first and their four partners after them. A number cannot become a
    // mission, so {2, ...} means two copies of one and not a list of two items.
    Deal({2, MissionOf("", kAnimals, pictures)}, BuildActivity,
         {.templateName = "pairing/pictures"});
  }

  static Object& Answer(const std::string& name) { return *Find("Answers")->FindChild(name); }
  static Object& Question(const std::string& name) {
    for (const Object& slot : Find("Questions")->Children()) {
      // Question and answer pictures share their names, so the search is limited to the pictures
      // inside the question slots.
      if (slot.Child(0).name == name) return slot.Child(0);
    }
    throw Fault("no question is \"{}\"", name);
  }
  static bool IsDimmed(const std::string& name) {
    return Answer(name).Get<Image>()->color != kWhite;
  }
  static int Placed() {
    int placed = 0;
    // Each answer placed on a question adds one, since a bool counts as 0 or 1.
    for (const auto& answer : FindAll<PairManagerPair>()) placed += answer->IsUper();
    return placed;
  }

  void Place(const std::string& answer, const std::string& question) {
    app->Tap(Answer(answer));
    app->Tap(Question(question));
  }
  void Confirm() {
    app->Tap("ConfirmButton");
    app->UntilPlaying();
  }
};

TEST_F(PairingPictures, OneAnswerIsPickedAtATimeAndAQuestionHoldsOne) {
  DealPairs();
  // Moved to the origin before the first tap, to check that a home position of zero is not
  // mistaken for having none.
  Answer("cat").position = {};
  app->Tap(Answer("cat"));
  app->Tap(Question("dog"));
  // The placed answer now covers the question, so the question cannot be tapped.
  EXPECT_THROW(app->Tap(Question("dog")), Fault);

  app->Tap(Answer("cow"));
  // Picking the pig replaces the cow, which lights up again, while the cat stays dim because it is
  // placed.
  app->Tap(Answer("pig"));
  EXPECT_TRUE(IsDimmed("cat"));
  EXPECT_FALSE(IsDimmed("cow"));

  app->Tap(Answer("cat"));
  EXPECT_EQ(Answer("cat").position, Vec2{}) << "it goes back even to the origin";
  EXPECT_FALSE(IsDimmed("cat"));

  // Taking the cat back did not disturb the pick, so the pig goes onto the question that has
  // become free.
  app->Tap(Question("dog"));
  EXPECT_EQ(Answer("pig").Get<PairManagerPair>()->Pair(), Ref<Object>(Question("dog")));
}

TEST_F(PairingPictures, NothingIsLeftPickedByAnUndoAMissOrAFill) {
  DealPairs();
  app->Tap(Answer("cat"));
  // The cat is already picked, so the first tap of Place drops it and the second finds nothing to
  // place.
  Place("cat", "cat");
  EXPECT_EQ(Placed(), 0) << "after an undo";

  const Vec2 start = Answer("dog").position;
  Place("dog", "dog");
  // Leaves the cat picked during the confirmation; the tap after it would place the cat if the
  // miss had not cleared the pick.
  app->Tap(Answer("cat"));
  Confirm();
  app->Tap(Question("cat"));
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(Placed(), 0) << "after a miss";
  EXPECT_EQ(Answer("dog").position, start);
  EXPECT_FALSE(IsDimmed("cat") || IsDimmed("dog"));

  app->Tap(Answer("cat"));
  Require<IFillContent>("Filler")->FillContent();
  app->Tap(Question("cat"));
  EXPECT_EQ(Placed(), 0) << "after a fill";
}

TEST_F(PairingPictures, ContentThatCannotBeSolvedIsAFault) {
  // Four animals and two partners make 6 pictures, where 4 pairs need 8.
  DealPairs({"cat", "dog"});
  ExpectError("6 pictures and 4 names do not make 4 pairs");
  // The number is right this time, but partners are matched by name and "pig-face" is not "pig".
  // The default list writes "pig=pig-face" to give that picture the matching name.
  DealPairs({"cat", "dog", "cow", "pig-face"});
  ExpectError("no partner");
}

}  // namespace
}  // namespace tarovin
