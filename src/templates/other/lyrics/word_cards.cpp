/*
 * Offers the words of a song on cards, of which "Selections" holds one at a time. A press hands
 * the card over to it, and it resets the card that it held before.
 */
#include "templates/other/lyrics/word_cards.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"

namespace tarovin {

void SelectionContentMusic::SetPickUp(Ref<Object> card) {
  if (m_Selector) m_Selector->Get<IReset>()->Reset();
  m_Selector = card;
}

void WordCard::Reset() {
  picked_ = false;
  ShowPicked(false);
  m_Over->SetActive(false);
}

void WordCard::OnPress() {
  if (!HearsPresses() || !CanSpeak()) return;
  Say(Word().text);
  // A blank holds this card's word, so the card must not be picked again until that blank gives it
  // back.
  if (IsCovered()) return;

  Launch(TransformExtender::PressAnimation(Owner()));
  // The selection resets this card in turn, which clears `picked_` and its look.
  if (picked_) return Require<IReset>("Selections")->Reset();
  Require<IPickUp<Ref<Object>>>("Selections")->SetPickUp(Owner());
  picked_ = true;
  ShowPicked(true);
}

bool AnswerContentOutMusicWithColor::HearsPresses() const { return Director().IsPlaying(); }

void AnswersOutMusic::SetStringList(const std::vector<std::string>& list) {
  if (list.size() != m_textMesh.size()) {
    LogInfo("Quantidades diferentes dentro da lista");
    throw Fault("{} words do not fit {} cards", list.size(), m_textMesh.size());
  }
  for (int i = 0; i < Count(list); ++i) {
    m_textMesh[i]->text = list[i];
    m_textString.push_back(list[i]);
  }
}

}  // namespace tarovin
