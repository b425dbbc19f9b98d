#include "core/roles/value_roles.h"
#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// What on the table shows `answer` or is named after it; empty when it was not dealt.
Ref<Object> Dealt(const std::string& answer) {
  const std::string label = Split(answer, '/').back();
  Ref<Object> found;
  Find("Answers")->Visit(false, [&](Object& object) {
    const auto text = object.Get<Text>();
    if (object.name == label || (text && text->text == label)) found = object;
  });
  return found;
}

/// Goes by what the document marks as right, so that content and checker must agree. Only where any
/// answer can be the question does it read the board.
bool IsRight(const Play& play, const Respostas& answer) {
  if (play.activity.templateName != "option/same-text") return answer.correto;
  return answer.resposta == Require<IString>("Question")->GetString();
}

void TapOption(const Play& play, bool right) {
  for (const Respostas& answer : CurrentMission().GetRespostas()) {
    const Ref<Object> option = Dealt(answer.resposta);
    if (option && IsRight(play, answer) == right) return play.app.Tap(*option);
  }
  throw Fault("the table has no {} answer", right ? "right" : "wrong");
}

/// No feeling is a wrong one.
Tally ShareFeelings(const Play& play) {
  for (int hits = 0; !Play::IsOver(); ++hits) {
    TapOption(play, true);
    play.app.WaitFor("a hit", [&] { return Play::Hits() > hits; });
    if (hits == 0) play.LookAfter(0.5, "right");
    play.AwaitTurn();
  }
  return {play.activity.necessaryHits, 0};
}

const SolverFor kOption("option", [](const Play& play) {
  if (play.activity.templateName == "option/feelings") return ShareFeelings(play);
  return play.AnswerAll([&](bool right) { TapOption(play, right); });
});

}  // namespace
}  // namespace tarovin
