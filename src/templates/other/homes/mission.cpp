#include "templates/other/homes/mission.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/activity/next_mission.h"

namespace tarovin::OndeMoramos {
namespace {

constexpr const char* kRightOrder = "0123";
constexpr double kSecondsBeforeAdvance = 1.5;

/// About how long it takes to say `text`, counting five characters to a word.
double SpeechSeconds(const std::string& text) {
  constexpr double kWordsPerMinute = 175;
  constexpr double kTimeFactor = 0.9;
  constexpr double kLongestWait = 10;  // The board and the menu are locked meanwhile.
  const double words = Count(Characters(text)) / 5.0;
  return std::min(words / kWordsPerMinute * 60 * kTimeFactor, kLongestWait);
}

}  // namespace

void FillContentActivity::FillContent() {
  const auto answers = Require<AnswersContent>("Answers");
  m_QuestionContent->Reset();
  answers->Reset();

  Missao& mission = CurrentMission();
  const auto& pictures = mission.GetRespostasSprs();
  const int cards = Count(answers->m_spritesContent);
  if (Count(pictures) < cards) throw Fault("{} pictures for {} cards", Count(pictures), cards);

  // Spare pictures stay out of the shuffle, or one of them could push out a piece that is needed.
  std::vector<SpriteContentHolder> holders;
  for (int i = 0; i < cards; ++i) {
    holders.push_back(
        {pictures[i], At(mission.GetRespostas(), i).GetResposta(), std::to_string(i)});
  }
  m_QuestionContent->SetSilhuetas(mission.GetPerguntaSpr());
  answers->FillContentSpritesContent(Velko_GM::shuffleList(holders));
}

void CheckContent::Check() {
  if (!TakeLock()) return;
  if (QuestionContent->Order() == kRightOrder) {
    MusicPlayer()->TocarFX(SonsFX::Acerto);
    Velko_Mission::instance()->HitsIncrementer();
    Launch(ControlFeedbackVoice(true));
    Launch(NextMission());
  } else {
    Velko_Mission::instance()->MissesIncrementer();
    MusicPlayer()->TocarFX(SonsFX::Erro);
    Launch(ControlFeedbackVoice(false));
    QuestionContent->Reset();
    m_ICollector->Reset();
  }
}

Routine CheckContent::ControlFeedbackVoice(bool right) {
  const std::string name = Find("Answers")->Child(0).name;
  if (tts_) tts_->PlaySound(name, SonsFX::Clique);
  co_await Seconds(SpeechSeconds(name));

  const auto verdict = feedback->Get<IFeedBack>();
  co_await (right ? verdict->feebBackCorrect(kFeedbackSeconds, nullptr)
                  : verdict->feebBackWrong(kFeedbackSeconds, nullptr));
}

Routine CheckContent::NextMission() {
  co_await Seconds(kSecondsBeforeAdvance);
  if (!Velko_Mission::instance()) co_return;  // the activity is being left
  m_ICollector->Reset();
  Advance(Require<IFillContent>("FillContent"));
}

}  // namespace tarovin::OndeMoramos
