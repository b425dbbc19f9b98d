#include "engine/scene.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// Tries on every item. Only the last of each shelf may stay on, which shows that each name tells
/// its category in this language.
const SolverFor kDressUp("dress-up", [](const Play& play) {
  play.app.Tap(Find("Skins")->Child(play.activity.number % Find("Skins")->ChildCount()));
  for (const std::string category : {"hair", "eyes", "mouths", "clothes"}) {
    const auto items = play.activity.options.Strings(category);
    for (const std::string& item : items) {
      play.app.Tap(play.activity.Text(item));
      play.AwaitTurn();
    }
    for (const std::string& item : items) {
      if (static_cast<bool>(Find(item)) != (item == items.back())) {
        throw Fault("\"{}\" is not worn as an item of {}", item, category);
      }
    }
  }
  play.Confirm();
  play.LookAfter(0.5, "right");
  return Tally{.hits = 1};
});

}  // namespace
}  // namespace tarovin
