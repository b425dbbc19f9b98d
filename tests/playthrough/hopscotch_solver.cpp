/*
 * Lays the mission's numbers on the squares in the document's order, or with two of them swapped
 * for a wrong try, and confirms. It reads the board before each move, so it can also start from
 * squares that an earlier try left filled.
 */
#include <algorithm>

#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

// An empty `number` finds a pebble whose number is out on a square.
Ref<Object> Showing(const std::string& parent, const std::string& number) {
  for (Object& control : Find(parent)->Children()) {
    if (control.Get<Text>()->text == number) return control;
  }
  return {};
}

/// Arranges the squares as `numbers`. Those in a wrong place first go back to the pebbles.
void Arrange(Driver& app, const std::vector<std::string>& numbers) {
  const Object& squares = *Find("AnswersText");
  const auto shown = [&](int i) { return squares.Child(i).Get<Text>()->text; };
  for (int i = 0; i < Count(numbers); ++i) {
    if (shown(i).empty() || shown(i) == numbers[i]) continue;
    app.Tap(squares.Child(i));
    app.Tap(*Showing("Options", ""));
  }
  // This needs a second pass: with 2, 1 shown and 1, 2 wanted, the 1 is not among the pebbles
  // until both squares are cleared.
  for (int i = 0; i < Count(numbers); ++i) {
    if (!shown(i).empty()) continue;
    app.Tap(*Showing("Options", numbers[i]));
    app.Tap(squares.Child(i));
  }
}

const SolverFor kHopscotch("hopscotch", [](const Play& play) {
  return play.AnswerAll([&](bool right) {
    auto numbers = CurrentMission().AnswerTexts();
    if (!right) {
      const auto placeOf = [&](int option) {
        const std::string& number = Find("Options")->Child(option).Get<Text>()->text;
        return std::find(numbers.begin(), numbers.end(), number) - numbers.begin();
      };
      // If the first two pebbles read 3 and 1, the order 1, 2, 3 becomes 3, 2, 1.
      std::swap(At(numbers, placeOf(0)), At(numbers, placeOf(1)));
    }
    Arrange(play.app, numbers);
    play.Confirm();
  });
});

}  // namespace
}  // namespace tarovin
