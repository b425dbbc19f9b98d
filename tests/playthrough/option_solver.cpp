#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// Goes by what the document marks as right, so that content and checker must agree.
void TapOption(const Play& play, bool right) {
  for (const Respostas& answer : CurrentMission().GetRespostas()) {
    if (answer.correto == right) return play.app.Tap(*Find(answer.resposta));
  }
  throw Fault("the mission has no such answer");
}

const SolverFor kOption("option", [](const Play& play) {
  play.AnswerAll([&](bool right) { TapOption(play, right); });
  return Tally{play.activity.necessaryHits, 1};
});

}  // namespace
}  // namespace tarovin
