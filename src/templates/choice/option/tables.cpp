#include "templates/choice/option/tables.h"

#include "templates/choice/name_container.h"
#include "templates/choice/option/compound_text.h"
#include "templates/table_length.h"
#include "widgets/sprite_resizer.h"

namespace tarovin::Game::ChooseOptions {
namespace {

template <class Slot, class Value>
std::vector<Value> Read(const std::vector<Ref<Slot>>& slots, Value Slot::*field) {
  std::vector<Value> values;
  for (const auto& slot : slots) values.push_back(*slot.*field);
  return values;
}

template <class Slot, class Value>
void Write(const std::vector<Ref<Slot>>& slots, Value Slot::*field,
           const std::vector<Value>& values) {
  RequireFitsTable(Count(values), Count(slots));
  for (int i = 0; i < Count(slots); ++i) *slots[i].*field = values[i];
}

}  // namespace

void ShowOption(Ref<Image> slot, const SpriteWithString& option, Ref<Object> reference) {
  slot->Owner().name = option.GetString();
  slot->sprite = option.GetSprite();
  SpriteResizer().Resize(slot, reference);
}

void TableSprite::SetSpriteList(const std::vector<SpriteWithString>& list) {
  RequireFitsTable(Count(list), Count(m_SpriteRender));
  for (int i = 0; i < Count(list); ++i) ShowOption(m_SpriteRender[i], list[i], transformRef);
}

std::vector<Sprite> TableSprite::GetSpriteList() const {
  return Read(m_SpriteRender, &Image::sprite);
}

void TableString::SetStringList(const std::vector<std::string>& list) {
  Write(m_TextRender, &Text::text, list);
}

std::vector<std::string> TableString::GetStringList() const {
  return Read(m_TextRender, &Text::text);
}

void TableColor::SetColorList(const std::vector<Color>& list, const std::vector<std::string>&) {
  Write(m_SpriteRender, &Renderer::color, list);
}

std::vector<Color> TableColor::GetColorList() const {
  return Read(m_SpriteRender, &Renderer::color);
}

void TableStringWithColor::SetColorWithStringList(const std::vector<ColorWithString>& list) {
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
    ShowOption(slot, {list[i].GetSprite(), text.first}, m_Transform);
    slot->Owner().Get<NameContainer>()->nameObj = text.second;
  }
}

}  // namespace tarovin::Game::ChooseOptions
