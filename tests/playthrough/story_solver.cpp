#include "engine/scene.h"
#include "support/solver.h"
#include "templates/other/story/telling.h"

namespace tarovin {
namespace {

/// Fills the slots with every third card, scrolling to those that are out of view.
const SolverFor kStory("story", [](const Play& play) {
  const Object& row = Find("Answers")->Child(0);
  int next = 0;
  for (const auto& slot : FindAll<StoryTellingGame::QuestionSelectionManager>()) {
    const Object& card = row.Child(next);
    for (int steps = 0; steps < next && !play.app.CanTap(card.name); ++steps) {
      play.app.Tap("RightButton");
      play.AwaitTurn();
    }
    play.app.Tap(card);
    play.app.Tap(slot->Owner());
    if (!slot->Picture().sprite) throw Fault("\"{}\" did not go into the book", card.name);
    next = std::min(next + 3, row.ChildCount() - 1);
  }
  play.Confirm();
  play.LookAfter(0.5, "right");
  return Tally{.hits = 1};
});

}  // namespace
}  // namespace tarovin
