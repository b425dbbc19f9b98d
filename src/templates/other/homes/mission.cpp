/*
 * Deals a mission's pictures to the cards and judges the order in which the slots hold them. Each
 * picture is tagged with its place before the shuffle, so the right order can still be read from
 * the cards afterwards. A confirm tallies the answer and starts the feedback, then either moves on
 * or empties the slots for another try.
 */
#include "templates/other/homes/mission.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin::OndeMoramos {
namespace {

constexpr const char* kRightOrder = "0123";
constexpr double kSecondsBeforeAdvance = 1.5;

/// About how long it takes to say `text`.
double SpeechSeconds(const std::string& text) {
  constexpr double kCharactersPerWord = 5;
  constexpr double kWordsPerMinute = 175;
  constexpr double kTimeFactor = 0.9;
  constexpr double kLongestWait = 10;  // The board and the menu are locked meanwhile.
  // A name of 20 characters counts as 4 words: 4 / 175 * 60 * 0.9 is about 1.2 seconds. The cap
  // takes over from 163 characters.
  const double words = Count(Characters(text)) / kCharactersPerWord;
  return std::min(words / kWordsPerMinute * 60 * kTimeFactor, kLongestWait);
}

}  // namespace

void FillContentActivity::FillContent() {
  const auto answers = Require<AnswersContent>("Answers");
  // Resetting the cards alone would show their bodies but leave the slots referring to them, and
  // the old answer would still count.
  m_QuestionContent->Reset();
  answers->Reset();

  Missao& mission = CurrentMission();
  const auto& pictures = mission.GetRespostasSprs();
  const int cards = Count(answers->m_spritesContent);
  if (Count(pictures) < cards) throw Fault("{} pictures for {} cards", Count(pictures), cards);

  // Spare pictures stay out of the shuffle, or one of them could push out a piece that is needed.
  std::vector<SpriteContentHolder> holders;
  holders.reserve(cards);
  for (int i = 0; i < cards; ++i) {
    holders.push_back(
        {pictures[i], At(mission.GetRespostas(), i).GetResposta(), std::to_string(i)});
  }
  m_QuestionContent->SetSilhuetas(mission.GetPerguntaSpr());
  answers->FillContentSpritesContent(Velko_GM::shuffleList(holders));
}

void CheckContent::Check() {
  if (!TakeLock()) return;
  // The order is read before anything is reset, since emptying the slots below erases it.
  const bool right = QuestionContent->Order() == kRightOrder;
  Tally(right);
  Launch(ControlFeedbackVoice(right));
  if (right) {
    Launch(NextMission());
  } else {
    QuestionContent->Reset();
    m_ICollector->Reset();
  }
}

Routine CheckContent::ControlFeedbackVoice(bool right) {
  // Cards are named after the piece they were dealt, so this is the word of whichever piece the
  // shuffle put first.
  const std::string name = Find("Answers")->Child(0).name;
  if (tts_) tts_->PlaySound(name, SonsFX::Clique);
  co_await Seconds(SpeechSeconds(name));

  // The pupil may have left during the wait, so this is asked after it.
  if (!ActivityIsBeingLeft()) co_await Verdict(right);
}

Routine CheckContent::NextMission() {
  co_await Seconds(kSecondsBeforeAdvance);
  if (ActivityIsBeingLeft()) co_return;
  // The pick refers to a card, not to a piece. Kept over the new deal, it would stand for whatever
  // that card shows next.
  m_ICollector->Reset();
  Advance(Require<IFillContent>("FillContent"));
}

}  // namespace tarovin::OndeMoramos
