/*
 * Counts the active children of Questions and taps the key at the matching index.
 */
#include "engine/scene.h"
#include "support/solver.h"

namespace tarovin {
namespace {

const SolverFor kCounting("counting", [](const Play& play) {
  return play.AnswerAll([&](bool right) {
    int seen = 0;
    for (const Object& object : Find("Questions")->Children()) seen += object.IsActive() ? 1 : 0;
    const Object& keys = *Find("Keys");
    // With 3 seen, index 2 is right and 3 wrong; the remainder wraps past the last key.
    play.app.Tap(keys.Child(right ? seen - 1 : seen % keys.ChildCount()));
  });
});

}  // namespace
}  // namespace tarovin
