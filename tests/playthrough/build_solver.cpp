#include "engine/image.h"
#include "support/solver.h"
#include "templates/other/build/build_objects.h"

namespace tarovin {
namespace {

/// Goes by the pictures, as a pupil does, so that the keys must agree with them.
void Place(const Play& play, Object& outline) {
  for (const auto& piece : FindAll<BuildObjectsAnswerSelector>()) {
    if (piece->Owner().Get<Image>()->sprite != outline.Get<Image>()->sprite) continue;
    play.app.Tap(piece->Owner());
    play.app.Tap(outline);
  }
}

const SolverFor kBuild("build", [](const Play& play) {
  const auto outlines = Find("Outlines")->Children();
  std::size_t placed = 0;
  const Tally tally = play.AnswerAll([&](bool right) {
    while (placed < (right ? outlines.size() : outlines.size() / 2)) {
      Place(play, outlines[placed++]);
    }
    play.Confirm();
  });
  play.LookAfter(1.1, "finished");
  return tally;
});

}  // namespace
}  // namespace tarovin
