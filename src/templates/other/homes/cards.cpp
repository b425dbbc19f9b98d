/*
 * Lets the pupil pick a card and put it into a slot, with the collector as the state that both
 * share. A press on a card replaces the pick. A press on a slot takes the pick over, hides the
 * card's body and clears the collector. The row then reads the answer from the cards that its
 * slots refer to.
 */
#include "templates/other/homes/cards.h"

#include "core/director.h"
#include "engine/fault.h"

namespace tarovin::OndeMoramos {

void Collector::Reset() {
  if (m_spritesContent) m_spritesContent->m_Select->SetActive(false);
  m_spritesContent = nullptr;
}

void SpritesContent::SetSpriterRender(const SpriteContentHolder& holder) {
  m_Sprite = holder.Sprite;
  m_Number = holder.Index;
  Owner().name = holder.Name;
  if (m_Sprite) m_spriterRender->sprite = m_Sprite;
}

void SpritesContent::Reset() {
  m_MyObject->SetActive(true);
  m_Select->SetActive(false);
  m_spriterRender->sprite = {};
}

void SpritesContent::OnPress() {
  // A hidden body is the only sign that a card sits in a slot, so whatever shows the body also
  // makes the card pickable again.
  const bool inSlot = !m_MyObject->IsActiveSelf();
  if (!TakesPresses() || inSlot) return;
  if (playSound) Say(Owner().name);
  // This clears the collector as well as the old highlight, so it has to come before the new pick
  // is stored.
  m_Collector->Reset();
  m_Collector->m_spritesContent = this;
  m_Select->SetActive(true);
}

void AnswersContent::FillContentSpritesContent(const std::vector<SpriteContentHolder>& holders) {
  for (int i = 0; i < Count(m_spritesContent); ++i) {
    m_spritesContent[i]->SetSpriterRender(At(holders, i));
  }
}

void AnswersContent::Reset() {
  for (const auto& card : m_spritesContent) card->Reset();
}

void QuestionBehaviour::SetSpriteContent(Ref<SpritesContent> card) {
  m_spritesContent = card;
  m_renderer->sprite = card->m_Sprite;
}

void QuestionBehaviour::Reset() {
  if (m_spritesContent) m_spritesContent->m_MyObject->SetActive(true);
  m_spritesContent = nullptr;
  m_renderer->sprite = {};
}

void QuestionBehaviour::OnPress() {
  if (!Director().IsPlaying()) return;
  // The held card goes back before the pick is looked at, so a press with nothing picked just
  // empties the slot.
  Reset();
  const Ref<SpritesContent> picked = m_Collector->m_spritesContent;
  if (!picked) return;

  MusicPlayer()->TocarFX(SonsFX::Clique);
  SetSpriteContent(picked);
  picked->m_MyObject->SetActive(false);
  m_Collector->Reset();
}

std::string QuestionContent::Order() const {
  std::string order;
  for (const auto& slot : m_questionBehaviour) {
    // Slots with "0", "1", nothing and "3" give "01", so a gap can never read as a full row.
    if (!slot->m_spritesContent) break;
    order += slot->m_spritesContent->m_Number;
  }
  return order;
}

void QuestionContent::Reset() {
  for (const auto& slot : m_questionBehaviour) slot->Reset();
}

}  // namespace tarovin::OndeMoramos
