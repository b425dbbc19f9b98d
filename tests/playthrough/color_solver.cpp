/*
 * Answers color missions by tapping the swatch of the first answer whose mark fits the wanted
 * outcome; in color/association a tap on the current question must follow to paint it.
 */
#include "engine/physics.h"
#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// Swatches are named after their colors.
void TapColor(const Play& play, bool right) {
  for (const Respostas& answer : CurrentMission().GetRespostas()) {
    // The part after the last slash names the swatch: "a/b" looks for "b".
    if (answer.correto == right) return play.app.Tap(*Find(Split(answer.resposta, '/').back()));
  }
  throw Fault("the mission has no such answer");
}

const SolverFor kColor("color", [](const Play& play) {
  const bool paints = play.activity.templateName == "color/association";
  const Tally tally = play.AnswerAll([&](bool right) {
    TapColor(play, right);
    if (!paints) return;
    if (Play::Hits() == 2) play.LookAfter(0.2, "picked");
    play.app.Tap(Require<ICollider2DGetter>("Questions")->GetCollider2D()->Owner());
  });
  if (paints) play.look("full");
  return tally;
});

}  // namespace
}  // namespace tarovin
