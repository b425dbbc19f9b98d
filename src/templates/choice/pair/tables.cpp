#include "templates/choice/pair/tables.h"

#include "engine/strings.h"
#include "widgets/sprite_resizer.h"

namespace tarovin::Game::ChoosePair {
namespace {

void ShowPicture(const SpriteWithString& item, Image& slot, Ref<Object> reference) {
  slot.Owner().name = item.GetString();
  slot.sprite = item.GetSprite();
  SpriteResizer().Resize(slot, reference);
}

}  // namespace

void AnswerTableWithTexts::Write(int slot, const std::string& text, bool shown) const {
  Text& label = *At(m_TextContent, slot);
  label.text = text;
  label.Owner().SetActive(shown);
}

void AnswerTableColor::SetColorList(const std::vector<Color>& list,
                                    const std::vector<std::string>& /*names*/) {
  LayOut(list, [](Color colour, Image& slot, int) { slot.color = colour; });
}

void AnswerTableString::SetStringList(const std::vector<std::string>& list) {
  LayOut(list, [this](const std::string& text, Image&, int i) { Write(i, text); });
}

void AnswerTableColorWithString::SetColorWithStringList(const std::vector<ColorWithString>& list) {
  LayOut(list, [this](const ColorWithString& item, Image& slot, int i) {
    const bool isName = item.GetColor() == kMagenta;
    slot.Owner().name = item.GetString();
    slot.color = isName ? kWhite : item.GetColor();
    Write(i, item.GetString(), isName);
  });
}

void AnswerTableSpriteWithString::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  LayOut(list, [this](const SpriteWithString& item, Image& slot, int i) {
    ShowPicture(item, slot, m_RefSpriteRender);
    const auto parts = Split(item.GetString(), '/');
    const bool isText = !item.GetSprite();
    Write(i, isText || parts.size() == 1 ? parts[0] : parts[1], isText);
  });
}

void AnswerTableStringWithString::SetStringWithStringList(
    const std::vector<StringWithString>& list) {
  LayOut(list, [this](const StringWithString& item, Image& slot, int i) {
    slot.Owner().name = item.GetSecondString();
    Write(i, item.GetFirstString());
  });
}

std::vector<SpriteWithString> PictureTable::GetSpriteList() const {
  throw Fault("an answer table does not give its pictures back");
}

void PictureTable::LayPictures(const std::vector<SpriteWithString>& list,
                               Ref<Object> reference) const {
  LayOut(list, [reference](const SpriteWithString& item, Image& slot, int) {
    if (!item.GetSprite()) throw Fault("\"{}\" has no picture", item.GetString());
    ShowPicture(item, slot, reference);
  });
}

}  // namespace tarovin::Game::ChoosePair
