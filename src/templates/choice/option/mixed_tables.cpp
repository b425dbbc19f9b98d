/*
 * Shows a list of answers in which a picture may be missing, choosing picture or text for each
 * one. One table switches each slot between the two; the other sends them to separate groups of
 * slots.
 */
#include "templates/choice/option/mixed_tables.h"

#include "templates/compound_text.h"
#include "templates/slots.h"

namespace tarovin {

void MixedAnswerTable::ShowInSlot(int slot, const SpriteWithString& answer) const {
  ShowItem(At(m_gameObject, slot)->Get<Image>(), answer, m_RefSpriteRender);
}

void AnswerTableColor::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  RequireFitsTable(Count(list), Count(m_TextContent));
  for (int i = 0; i < Count(list); ++i) {
    const Sprite picture = list[i].GetSprite();
    ShowInSlot(i, list[i]);
    At(m_BoardRender, i)->sprite = picture;
    // Set both ways, so that a slot can change kind when the next list is shown.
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

    // The counter moves on only here, after the picture was placed, so picture and caption share
    // an index. With "sun/star" the caption reads "star" and a plain answer "sun".
    Text& label = illustrated ? *At(m_TextContentImg, pictures++) : *At(m_TextContent, words++);
    const auto parts = CompoundText::Of(answer.GetString());
    label.Owner().name = answer.GetString();
    label.text = illustrated ? parts.second : parts.first;
  }
}

}  // namespace tarovin
