/*
 * Swaps the visible block for the one whose index the mission's question gives, then hands its
 * fields to the keyboard and sets the character pictures.
 */
#include "templates/choice/writing/blocks.h"

#include "engine/fault.h"
#include "framework/activity/mission.h"

namespace tarovin {

void QuestionEscrita::SetString(const std::string& text) {
  if (shown_ && !TryParseInt(text)) return;
  const Ref<Object> block = At(m_blocos, ParseInt(text));

  // The former block is hidden first, so naming the same block twice still leaves it visible.
  if (shown_) shown_->SetActive(false);
  shown_ = block;
  block->SetActive(true);
  m_Manager->SetTexts(block->Get<BlocoManager>()->Get());
  for (int i = 0; i < Count(m_Personagens); ++i) {
    m_Personagens[i]->sprite = At(CurrentMission().GetRespostasSprs(), i);
  }
}

Routine CallObjectEscritaRef::GetOptions(std::string /*option*/) {
  m_IQuestion->Get<ISetString>()->SetString(CurrentMission().GetPergunta());
  co_await NextFrame();
}

}  // namespace tarovin
