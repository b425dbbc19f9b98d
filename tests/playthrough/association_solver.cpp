#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// Taps a word that is still in the bank and that the document marks as right, or does not.
void TapWord(const Play& play, bool right) {
  for (const Respostas& answer : CurrentMission().GetRespostas()) {
    for (const auto& word : Find("Answers")->GetAll<Text>()) {
      if (answer.correto == right && word->text == answer.resposta) {
        return play.app.Tap(word->Owner());
      }
    }
  }
  throw Fault("the bank has no such word");
}

const SolverFor kAssociation("association", [](const Play& play) {
  const Tally tally = play.AnswerAll([&](bool right) { TapWord(play, right); });
  // Once the last press has sprung back, which takes a tenth of a second.
  play.LookAfter(0.2, "full");
  return tally;
});

}  // namespace
}  // namespace tarovin
