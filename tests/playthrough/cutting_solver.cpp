#include <algorithm>

#include "framework/activity/mission.h"
#include "support/solver.h"
#include "support/swipes.h"

namespace tarovin {
namespace {

/// What the document says of the answer with that text.
bool IsMarkedRight(const std::string& text) {
  const auto& answers = CurrentMission().GetRespostas();
  return std::any_of(answers.begin(), answers.end(), [&](const Respostas& answer) {
    return answer.correto && answer.resposta == text;
  });
}

/// Slow enough to see the trail, and then the halves, on a screen of any size.
void CutSlowly(const Play& play, const Object& flyer) {
  using Phase = platform::PointerEvent::Phase;
  const Vec2 step{ScreenSize().y / 45, 0};
  Vec2 point = Driver::ScreenPointOf(flyer) - step * 16.25f;
  play.app.Point(Phase::Down, point);
  for (const char* stage : {"swipe", "cut"}) {
    for (int i = 0; i < 10; ++i) play.app.Point(Phase::Move, point += step);
    play.look(stage);
  }
  play.app.Point(Phase::Up, point);
}

const SolverFor kCutting("cutting", [](const Play& play) {
  play.LookAfter(5, "flying");
  return play.AnswerAll([&](bool right) {
    const auto flyer = AwaitFlyer(
        play.app, [&](const Respostas& answer) { return IsMarkedRight(answer.resposta) == right; });
    right ? Slash(play.app, *flyer) : CutSlowly(play, *flyer);
  });
});

}  // namespace
}  // namespace tarovin
