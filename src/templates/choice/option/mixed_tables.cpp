#include "templates/choice/option/mixed_tables.h"

#include "templates/choice/option/compound_text.h"
#include "templates/choice/option/tables.h"

namespace tarovin {

using namespace Game::ChooseOptions;

void MixedAnswerTable::ShowInSlot(int slot, const SpriteWithString& answer) const {
  ShowOption(At(m_gameObject, slot)->Get<Image>(), answer, m_RefSpriteRender);
}

void AnswerTableColor::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  if (list.size() != m_TextContent.size()) {
    throw Fault("{} answers do not fit {} slots", list.size(), m_TextContent.size());
  }
  for (int i = 0; i < Count(list); ++i) {
    const Sprite picture = list[i].GetSprite();
    ShowInSlot(i, list[i]);
    At(m_BoardRender, i)->sprite = picture;
    m_TextContent[i]->Owner().SetActive(!picture);
    if (!picture) m_TextContent[i]->text = list[i].GetString();
  }
}

void FixedSpriteStringTableSetter::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  int pictures = 0;
  int words = 0;
  for (const SpriteWithString& answer : list) {
    const bool illustrated = static_cast<bool>(answer.GetSprite());
    if (illustrated) ShowInSlot(pictures, answer);

    Text& label = illustrated ? *At(m_TextContentImg, pictures++) : *At(m_TextContent, words++);
    const auto parts = CompoundText::Of(answer.GetString());
    label.Owner().name = answer.GetString();
    label.text = illustrated ? parts.second : parts.first;
  }
}

}  // namespace tarovin
