/*
 * Checks a board of ten squares, five of which give their numbers to pebbles. A number is moved by
 * two taps, one on a pebble and one on a square, and the confirm button accepts a full, strictly
 * rising row. Tests read and write the squares through their string list role, which sets up an
 * arrangement without tapping it together, while InPlay gathers squares and pebbles to show that
 * no number is lost or doubled.
 */
#include <algorithm>
#include <set>

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using Numbers = std::vector<std::string>;

const Numbers kFromFive = Split("5 6 7 8 9 10 11 12 13 14", ' ');
const Numbers kByTens = Split("10 20 30 40 50 60 70 80 90 100", ' ');

class Hopscotch : public BoardTest {
 protected:
  // Each list becomes one board, with its length as the question and one answer for each number.
  void Open(const std::vector<Numbers>& boards) {
    std::vector<Missao> missions;
    for (const Numbers& numbers : boards) {
      missions.push_back({.pergunta = std::to_string(numbers.size())});
      for (const std::string& number : numbers) missions.back().respostas.push_back({number});
    }
    Deal(missions, BuildActivity, {.templateName = "hopscotch/order"});
  }

  static Numbers Squares() { return Require<IStringList>("Answers")->GetStringList(); }
  // Writes the squares alone and leaves the pebbles as they were, so afterwards the two together
  // need not be the numbers dealt.
  static void SetSquares(const Numbers& numbers) {
    Require<IStringList>("Answers")->SetStringList(numbers);
  }
  static Text& Square(int index) { return *Find("AnswersText")->Child(index).Get<Text>(); }
  static Text& Pebble(int index) { return *Find("Options")->Child(index).Get<Text>(); }
  void Tap(const Text& number) { app->Tap(number.Owner()); }

  /// The numbers on the squares and the pebbles together.
  static Numbers InPlay() {
    Numbers numbers = Squares();
    for (int i = 0; i < 5; ++i) numbers.push_back(Pebble(i).text);
    std::erase(numbers, "");
    return numbers;
  }

  void Confirm() {
    app->Tap("ConfirmButton");
    app->UntilPlaying();
  }
};

TEST_F(Hopscotch, AnyFiveSquaresLoseTheirNumbersToThePebbles) {
  Open({kFromFive});
  // Gathers the blank squares of twenty deals. If each choice of five is equally likely, a square
  // keeps its number in half the deals, and twenty times running in about one of a million.
  std::set<int> everBlank;
  for (int deal = 0; deal < 20; ++deal) {
    Require<IFillContent>("FillContent")->FillContent();
    const Numbers squares = Squares();
    EXPECT_EQ(std::count(squares.begin(), squares.end(), ""), 5);
    EXPECT_THAT(InPlay(), testing::UnorderedElementsAreArray(kFromFive));
    for (int i = 0; i < 10; ++i) {
      if (squares[i].empty()) everBlank.insert(i);
    }
  }
  EXPECT_EQ(everBlank.size(), 10u);
  // The board shows "5", though the mission's question was dealt as "10".
  EXPECT_EQ(Require<IText>("Question")->GetString(), "5");
}

TEST_F(Hopscotch, OnlyAFullAndStrictlyRisingBoardIsRight) {
  Open({kFromFive, kByTens});
  // In turn: the last square empty, the first empty, 9 twice in a row, and the last two swapped.
  // The space at an end yields an empty text, and joining the squares gives the same string back.
  for (const char* wrong : {"5 6 7 8 9 10 11 12 13 ", " 6 7 8 9 10 11 12 13 14",
                            "5 6 7 8 9 9 11 12 13 14", "5 6 7 8 9 10 11 12 14 13"}) {
    SetSquares(Split(wrong, ' '));
    Confirm();
    EXPECT_EQ(Join(Squares(), " "), wrong) << "the arrangement stays";
  }
  EXPECT_EQ(Play::Misses(), 4);

  // The four misses left the first board in play, so its own numbers are right here, and the hit
  // brings the second.
  SetSquares(kFromFive);
  Confirm();
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_THAT(InPlay(), testing::UnorderedElementsAreArray(kByTens));
}

TEST_F(Hopscotch, NumbersSwapBetweenPebblesAndSquaresOnly) {
  Open({kFromFive});
  SetSquares(kByTens);
  // Which numbers the pebbles got is left to chance, so the text is kept for comparison.
  const std::string second = Pebble(1).text;

  Tap(Pebble(0));
  // A second pebble takes over the selection, shown in gray, and nothing is swapped.
  Tap(Pebble(1));
  EXPECT_EQ(Pebble(0).color, kWhite);
  EXPECT_EQ(Pebble(1).color, kGray);
  EXPECT_EQ(app->platform.spoken.back().text, second);
  Tap(Square(0));
  EXPECT_EQ(Square(0).text, second);
  EXPECT_EQ(Pebble(1).text, "10");
  EXPECT_EQ(Pebble(1).color, kWhite);

  Tap(Square(2));
  Tap(Square(3));  // only ends the selection
  // The same swap from the other side, square first and pebble second, restores both.
  Tap(Square(0));
  Tap(Pebble(1));
  EXPECT_EQ(Squares(), kByTens);
  EXPECT_EQ(Pebble(1).text, second);
}

TEST_F(Hopscotch, ASelectedNumberIsNotCarriedToTheNextBoard) {
  Open({kFromFive, kByTens});
  SetSquares(kFromFive);
  Tap(Square(0));
  Confirm();
  EXPECT_EQ(Square(0).color, kWhite);
  Tap(Pebble(0));
  // A number remembered from the old board would put its 5 among the tens.
  EXPECT_THAT(InPlay(), testing::UnorderedElementsAreArray(kByTens));
}

TEST_F(Hopscotch, NumbersThatCannotBeOrderedAreAFault) {
  // Nine numbers leave index 9, the tenth, without one; a word cannot be compared as a number; and
  // a number that comes twice can never stand in a strictly rising row.
  const std::pair<const char*, const char*> cases[] = {{"1 2 3 4 5 6 7 8 9", "no element 9"},
                                                       {"1 2 3 4 5 6 7 8 9 ten", "ten"},
                                                       {"1 2 3 4 5 6 7 8 9 9", "9 twice"}};
  for (const auto& [numbers, complaint] : cases) {
    Open({Split(numbers, ' ')});
    ExpectError(complaint);
  }
}

}  // namespace
}  // namespace tarovin
