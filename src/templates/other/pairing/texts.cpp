/*
 * Deals pictures and word cards for one mission and compares the labels under the pictures with
 * the words expected there. The filler ends the old pick and empties the labels, then deals the
 * cards and the pictures, and finally checks that the mission can be solved. The question text
 * gives the words in picture order, while the expected answers are kept in slot order.
 */
#include "templates/other/pairing/texts.h"

#include <algorithm>

#include "core/director.h"
#include "core/shuffle.h"
#include "engine/physics.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

std::vector<std::string> ExpectedWords() { return Split(CurrentMission().GetPergunta(), ';'); }

// Works on its own copy of the cards and uses one up for each word, so "a;a" needs two cards with
// "a". An empty word needs no card: its label is right when left empty.
void RequireCardsFor(const std::vector<std::string>& expected, std::vector<std::string> cards) {
  for (const std::string& word : expected) {
    if (word.empty()) continue;
    const auto card = std::find(cards.begin(), cards.end(), word);
    if (card == cards.end()) throw Fault("no card has the word \"{}\"", word);
    cards.erase(card);
  }
}

}  // namespace

void PairAssociationQuestionManager::SetSpriteArray(const std::vector<Sprite>& list) {
  const auto words = ExpectedWords();
  if (list.size() != words.size() || list.size() != currentQuestion.size()) {
    throw Fault("{} pictures and {} words do not fit {} slots", list.size(), words.size(),
                currentQuestion.size());
  }
  // Ties each word to its picture before the draw. If slot 0 draws picture 2, the expected answer
  // 0 is word 2.
  std::vector<SpriteWithString> left;
  left.reserve(list.size());
  for (int k = 0; k < Count(list); ++k) left.emplace_back(list[k], words[k]);

  correctAnswers_.clear();
  for (const auto& slot : currentQuestion) {
    const SpriteWithString drawn = TakeRandom(left);
    slot->sprite = drawn.GetSprite();
    slot->color = PickRandom(colorArray);
    correctAnswers_.push_back(drawn.GetString());
  }
}

// The comparison is exact, case and spaces included. Before anything is dealt there is nothing to
// compare, and the result is true.
bool PairAssociationQuestionManager::GetBool() const {
  for (int i = 0; i < Count(correctAnswers_); ++i) {
    if (At(currentAnswer, i)->text != correctAnswers_[i]) return false;
  }
  return true;
}

void PairAssociationContentFiller::FillContent() {
  // Ends the pick while the old words are still there, so that none of them can be traded into the
  // new mission.
  SwapPlace::ClearPick();
  for (const auto& label : Require<ITextMeshArrayGetter>("Questions")->GetTextMeshArray()) {
    label->text.clear();
  }
  auto words = CurrentMission().AnswerTexts();
  Require<ISetStringList>("Answers")->SetStringList(Velko_GM::shuffleList(words));
  Require<ISpriteArraySetter>("Questions")->SetSpriteArray(CurrentMission().GetRespostasSprs());
  RequireCardsFor(ExpectedWords(), words);
}

Ref<Collider> PairAssociationQuestionSelectionManager::GetCollider2D() const {
  return Owner().Get<Collider>();
}

void PairAssociationQuestionSelectionManager::OnPress() {
  if (!Director().IsPlaying()) return;
  // Every kind of pick is traded here, so PressAsQuestion runs only without one. It then returns
  // None just for an empty label, which stays silent.
  if (PickedType() != SelectedType::None) {
    ExchangeWithPick();
  } else if (PressAsQuestion() == Move::None) {
    return;
  }
  MusicPlayer()->TocarFX(SonsFX::Clique);
}

}  // namespace tarovin
