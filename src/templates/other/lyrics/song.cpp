/*
 * Deals, fills and judges the blanks of a song. The words go in order to "Questions" and shuffled
 * to "Answers"; a press on a blank then moves the word of the card held by "Selections" into it.
 * The confirm button compares the blanks with the expected words and goes on to the song only when
 * they all match.
 */
#include "templates/other/lyrics/song.h"

#include "core/director.h"
#include "core/shuffle.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

constexpr float kSecondsBeforeSong = 0.5f;

// Compares texts and not cards, so two cards with the same word can stand in for each other. Blank
// 0 is held against the first word, blank 1 against the second.
bool EveryBlankIsRight() {
  const auto blanks = Require<IGetGameObjectList>("Questions")->Get();
  const auto expected = Require<IGetStringList>("Questions")->GetStringList();
  for (int i = 0; i < Count(blanks); ++i) {
    if (blanks[i]->Get<Text>()->text != At(expected, i)) return false;
  }
  return true;
}

}  // namespace

void QuestionContentOutMusic::ApplyContent() {
  if (!Director().IsPlaying()) return;
  MusicPlayer()->TocarFX(SonsFX::Clique);
  // Comes before the pick is read, so a press with no card picked just empties the blank.
  GiveBack();

  m_ObjectCollection = Require<IPickUp<Ref<Object>>>("Selections")->GetPickUp();
  if (!m_ObjectCollection) return;
  SetString(m_ObjectCollection->Get<Text>()->text);
  m_ObjectCollection->Get<IClear>()->Clear();
  // `Clear` drops the pick without resetting the card; `Reset` would lift the cover that was just
  // put on it.
  Require<IClear>("Selections")->Clear();
}

void QuestionContentOutMusic::Reset() {
  GiveBack();
  // Merely forgetting the pick would leave its card looking picked.
  Require<IReset>("Selections")->Reset();
}

void QuestionContentOutMusic::SetString(const std::string& text) {
  Owner().Get<Text>()->text = m_Content = text;
}

void QuestionContentOutMusic::GiveBack() {
  if (m_ObjectCollection) m_ObjectCollection->Get<IReset>()->Reset();
  m_ObjectCollection = nullptr;
  SetString("");
}

void QuestionOutMusic::SetStringList(const std::vector<std::string>& list) {
  m_textString.insert(m_textString.end(), list.begin(), list.end());
}

void QuestionOutMusic::Reset() {
  for (const auto& blank : m_ObjectQuestion) blank->Get<IReset>()->Reset();
}

void FillContentOutMusic::FillContent() {
  auto words = CurrentMission().AnswerTexts();
  // Goes out before the shuffle, which reorders `words` itself: the blanks need the order of the
  // song.
  Require<ISetStringList>("Questions")->SetStringList(words);
  Require<ISetStringList>("Answers")->SetStringList(Velko_GM::shuffleList(words));
}

void CheckContentOutMusic::OnCreate() { music_ = CurrentMission().GetPergunta(); }

void CheckContentOutMusic::EventMouseDown() {
  if (!TakeLockOnPress()) return;
  Launch(Check());
}

Routine CheckContentOutMusic::Check() {
  if (!EveryBlankIsRight()) {
    MusicPlayer()->TocarFX(SonsFX::Erro);
    co_await Verdict(false, Require<IReset>("Questions"));
    co_return;
  }
  co_await CallMusic();
  if (ActivityIsBeingLeft()) co_return;
  CountHit();
  Finalize();
}

Routine CheckContentOutMusic::CallMusic() {
  if (tts_) co_await tts_->PlaySound(music_, kSecondsBeforeSong, musicTime);
}

}  // namespace tarovin
