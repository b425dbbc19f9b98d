/*
 * Waits until the cards take presses, then turns over two cards per answer, using the hits so far
 * as the index of the next pair.
 */
#include "support/memory_table.h"
#include "support/solver.h"

namespace tarovin {
namespace {

const SolverFor kMemory("memory", [](const Play& play) {
  play.LookAfter(1, "open");
  play.app.WaitFor("the countdown's end", CardsTakePresses);
  play.LookAfter(0.5, "closed");

  return play.AnswerAll([&](bool right) {
    const auto pairs = CardPairs();
    const auto& pair = pairs.at(Play::Hits());
    play.app.Tap(*pair.front());
    // A wrong try borrows a card of the last pair, so an earlier pair must still be open.
    play.app.Tap(right ? *pair.back() : *pairs.back().front());
    if (right && Play::Hits() == 2) play.LookAfter(1.7, "found");
  });
});

}  // namespace
}  // namespace tarovin
