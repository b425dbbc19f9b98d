/*
 * Each call of GetOptions shows the table, hands it the pool's whole list of drawn elements again
 * and then waits one frame; the variants differ in which list they read and in what form they pass
 * it on.
 */
#include "templates/choice/bingo/table_callers.h"

namespace tarovin {

Routine TableCaller::GetOptions(std::string /*option*/) {
  m_table->SetActive(true);
  Fill();
  co_await NextFrame();
}

void CallTableString::Fill() {
  m_table->Get<ISetStringList>()->SetStringList(
      m_IElement->Get<IElementsString>()->GetRemovedElements());
}

namespace Game::Bingo {

void CallTableColor::Fill() {
  m_table->Get<ISetColorList>()->SetColorList(
      m_IElement->Get<IElementColor>()->GetRemovedElements(), {});
}

void CallTableColorString::Fill() {
  std::vector<std::string> names;
  for (const auto& color : m_IElement->Get<IElementColorString>()->GetRemovedElements()) {
    names.push_back(color.GetString());
  }
  m_table->Get<ISetStringList>()->SetStringList(names);
}

void CallTableSprite::Fill() {
  std::vector<SpriteWithString> pictures;
  // The table takes pictures with texts, so each one gets an empty text.
  for (const Sprite& sprite : m_IElement->Get<IElementSprite>()->GetCurrentRemovedElements()) {
    pictures.emplace_back(sprite, "");
  }
  m_table->Get<ISetSpriteList>()->SetSpriteList(pictures);
}

void CallTableSpriteString::Fill() {
  // This is a copy, so blanking the texts below leaves the pool's own elements as they are.
  auto pictures = m_IElement->Get<IElementSpriteString>()->GetRemovedElements();
  for (SpriteWithString& picture : pictures) picture.SetString("");
  m_table->Get<ISetSpriteList>()->SetSpriteList(pictures);
}

}  // namespace Game::Bingo
}  // namespace tarovin
