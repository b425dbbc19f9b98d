/*
 * Writes options into the slots of a table and, for tables that also have a getter, reads the
 * slots back. Fillers use the length of what is read as the slot count. Names and spoken texts are
 * stored on the slot's object, where the option tiles find them.
 */
#include "templates/choice/option/tables.h"

#include "templates/choice/name_container.h"
#include "templates/compound_text.h"
#include "templates/slots.h"

namespace tarovin::Game::ChooseOptions {

void TableSprite::SetSpriteList(const std::vector<SpriteWithString>& list) {
  RequireFitsTable(Count(list), Count(m_SpriteRender));
  for (int i = 0; i < Count(list); ++i) ShowItem(m_SpriteRender[i], list[i], transformRef);
}

std::vector<Sprite> TableSprite::GetSpriteList() const {
  return ReadSlots(m_SpriteRender, &Image::sprite);
}

void TableString::SetStringList(const std::vector<std::string>& list) {
  WriteSlots(m_TextRender, &Text::text, list);
}

std::vector<std::string> TableString::GetStringList() const {
  return ReadSlots(m_TextRender, &Text::text);
}

// The names are ignored, so callers may pass an empty list.
void TableColor::SetColorList(const std::vector<Color>& list, const std::vector<std::string>&) {
  WriteSlots(m_SpriteRender, &Renderer::color, list);
}

std::vector<Color> TableColor::GetColorList() const {
  return ReadSlots(m_SpriteRender, &Renderer::color);
}

void TableStringWithColor::SetColorWithStringList(const std::vector<ColorWithString>& list) {
  // With 3 options and 5 slots, the last 2 slots keep their former color and name.
  for (int i = 0; i < Count(list); ++i) {
    Renderer& slot = *At(m_SpriteRenderer, i);
    slot.color = list[i].GetColor();
    slot.Owner().name = list[i].GetString();
  }
}

void TableStringWithSprite::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  for (int i = 0; i < Count(list); ++i) {
    const Ref<Image> slot = At(m_SpriteRenderer, i);
    const auto text = CompoundText::Of(list[i].GetString());
    ShowItem(slot, {list[i].GetSprite(), text.first}, m_Transform);
    // "sun/the sun" names the object "sun" and stores "the sun" to be said. A plain "sun" serves
    // as both.
    slot->Owner().Get<NameContainer>()->nameObj = text.second;
  }
}

}  // namespace tarovin::Game::ChooseOptions
