/*
 * Deals the hopscotch board and judges it. FillContent takes as many numbers from the pool as the
 * table has entries and moves some of them to the options. Check does not look at the pool: it
 * asks whether the numbers now shown rise.
 */
#include "templates/choice/hopscotch/board.h"

#include <numeric>
#include <set>

#include "core/roles/list_roles.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "templates/choice/pools.h"

namespace tarovin::Game::ChooseOptions {
namespace {

constexpr int kSquaresThatMayBeBlank = 10;

std::vector<std::string> FirstNumbers(const std::vector<std::string>& pool, int count) {
  std::vector<std::string> numbers;
  std::set<int> seen;
  for (int i = 0; i < count; ++i) {
    numbers.push_back(At(pool, i));
    // Numbers are compared by value, not as text. With two equal ones on the board, Rises could
    // never be true.
    if (!seen.insert(ParseInt(numbers.back())).second) {
      throw Fault("the hopscotch has the number {} twice", numbers.back());
    }
  }
  return numbers;
}

bool Rises(const Object& squares) {
  std::optional<int> before;
  for (const Object& square : squares.Children()) {
    const auto number = TryParseInt(square.Get<Text>()->text);
    // An empty square is no number, so a board with a blank left is wrong. 3, 5, 4 fails at the 4.
    if (!number || (before && *number <= *before)) return false;
    before = number;
  }
  return squares.ChildCount() > 1;
}

}  // namespace

void FillAmarelinha::FillContent() {
  const auto table = Require<IStringList>("Answers");
  const auto& pool = Require<IElementsString>("Elements")->GetAllElements();
  auto squares = FirstNumbers(pool, Count(table->GetStringList()));
  Require<IText>("Question")->SetString(At(pool, 0));

  std::vector<int> places(kSquaresThatMayBeBlank);
  std::iota(places.begin(), places.end(), 0);
  Velko_GM::shuffleList(places);
  for (const Object& option : Find("Options")->Children()) {
    // The places are distinct, so no two options take the same square. If they start 7, 2, the
    // first option gets the number at index 7 and leaves a blank there.
    option.Get<Text>()->text = std::exchange(At(squares, At(places, option.SiblingIndex())), "");
  }
  table->SetStringList(squares);
}

void CheckContentAmarelinha::Check() {
  if (!TakeLock()) return;
  const auto reset = Require<IReset>("Collector");
  if (!Rises(*Find("AnswersText"))) return CountMiss(reset);
  CountHit(reset);
  Advance(Require<IFillContent>("Elements"), Require<IFillContent>("FillContent"));
}

}  // namespace tarovin::Game::ChooseOptions
