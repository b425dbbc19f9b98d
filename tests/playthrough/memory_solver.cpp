#include "support/memory_table.h"
#include "support/solver.h"

namespace tarovin {
namespace {

const SolverFor kMemory("memory", [](const Play& play) {
  play.app.Wait(1);
  play.look("open");
  play.app.WaitFor("the countdown's end", CardsTakePresses);
  play.app.Wait(0.5);
  play.look("closed");

  play.AnswerAll([&](bool right) {
    const auto pairs = CardPairs();
    const auto& pair = pairs.at(Play::Hits());
    play.app.Tap(*pair.front());
    play.app.Tap(right ? *pair.back() : *pairs.back().front());
    if (right && Play::Hits() == 2) {
      play.app.Wait(1.7);
      play.look("found");
    }
  });
  return Tally{play.activity.necessaryHits, 1};
});

}  // namespace
}  // namespace tarovin
