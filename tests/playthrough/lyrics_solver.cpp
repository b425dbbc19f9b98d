/*
 * Confirms one wrong try, waits for the turn to come back, then fills every blank with its own
 * word and confirms again.
 */
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "support/solver.h"
#include "templates/other/lyrics/song.h"
#include "templates/other/lyrics/word_cards.h"

namespace tarovin {
namespace {

void Pick(const Play& play, const std::string& word) {
  for (const auto& card : Require<AnswersOutMusic>("Answers")->m_textMesh) {
    if (card->text == word) play.app.Tap(card->Owner());
  }
}

const SolverFor kLyrics("lyrics", [](const Play& play) {
  const auto words = CurrentMission().AnswerTexts();
  const auto blanks = FindAll<QuestionContentOutMusic>();

  Pick(play, words.back());
  play.app.Tap(blanks.front()->Owner());
  // This word is picked up but not laid down, so the confirmation comes while a card is still
  // chosen.
  Pick(play, words.front());
  play.Confirm();
  play.LookAfter(0.5, "wrong");
  play.AwaitTurn();

  for (int i = 0; i < Count(blanks); ++i) {
    const std::string line = play.activity.Text(fmt::format("line{}", i + 1));
    // Word, line and blank share one index: "the _ sings" with "bird" must occur in the song as
    // "the bird sings".
    if (!Contains(CurrentMission().GetPergunta(), Replace(line, "_", words[i]))) {
      throw Fault("the song that is recited lacks the line \"{}\"", line);
    }
    Pick(play, words[i]);
    play.app.Tap(blanks[i]->Owner());
  }
  play.Confirm();
  play.LookAfter(1, "right");
  return Tally{.hits = 1};
});

}  // namespace
}  // namespace tarovin
