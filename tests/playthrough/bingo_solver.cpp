#include "support/solver.h"

namespace tarovin {
namespace {

void Press(const Play& play, const std::string& button) {
  play.app.Tap(button);
  play.app.Wait(1.3);  // the press animation, and a step of the hits bar
}

/// Calls every item, with a look at the table on the way, and finishes.
const SolverFor kBingo("bingo", [](const Play& play) {
  const int calls = play.activity.necessaryHits;
  for (int call = 1; call <= calls; ++call) {
    Press(play, "CallButton");
    if (call != calls - 2) continue;
    play.look("call");
    if (!play.app.CanTap("TableButton")) continue;
    Press(play, "TableButton");
    play.look("table");
    play.app.Tap("CloseTableButton");
  }
  if (Find("End")) throw Fault("the pool ran out before the hits bar was full");
  Press(play, "CallButton");
  if (!Find("End")) throw Fault("the hits bar was full before the pool ran out");
  play.LookAfter(1, "empty");
  play.app.Tap("FinishButton");

  const bool scored = CallerCountsHits(play.activity.templateName);
  return Tally{.hits = scored ? calls : 0, .scored = scored};
});

}  // namespace
}  // namespace tarovin
