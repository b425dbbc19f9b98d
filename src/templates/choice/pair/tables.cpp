/*
 * Writes a list of items onto the slots of an answer board. The setters hand LayOut a lambda,
 * which it calls slot by slot once the list is known to fit. Tiles later take their keys and
 * spoken words from the colors, sprites, texts and names set here, so these writes decide which
 * tiles match and what is heard.
 */
#include "templates/choice/pair/tables.h"

#include "engine/strings.h"
#include "templates/compound_text.h"

namespace tarovin::Game::ChoosePair {

void AnswerTableWithTexts::Write(int slot, const std::string& text, bool shown) const {
  Text& label = *At(m_TextContent, slot);
  label.text = text;
  // Set on each write, since the last board may have left this label hidden.
  label.Owner().SetActive(shown);
}

void AnswerTableColor::SetColorList(const std::vector<Color>& list,
                                    const std::vector<std::string>& /*names*/) {
  LayOut(list, [](Color color, Image& slot, int) { slot.color = color; });
}

void AnswerTableString::SetStringList(const std::vector<std::string>& list) {
  LayOut(list, [this](const std::string& text, Image&, int i) { Write(i, text); });
}

void AnswerTableColorWithString::SetColorWithStringList(const std::vector<ColorWithString>& list) {
  LayOut(list, [this](const ColorWithString& item, Image& slot, int i) {
    const bool isName = item.GetColor() == kMagenta;
    // Both halves get the name: a red item and a magenta one, both called "red", match although
    // they look different.
    slot.Owner().name = item.GetString();
    slot.color = isName ? kWhite : item.GetColor();
    // A color tile keeps no name, or pressing it would say the answer aloud: it clicks instead.
    Write(i, isName ? item.GetString() : "", isName);
  });
}

void AnswerTableSpriteWithString::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  LayOut(list, [this](const SpriteWithString& item, Image& slot, int i) {
    ShowItem(slot, item, m_RefSpriteRender);
    const auto parts = CompoundText::Of(item.GetString());
    // A missing picture is what marks the text half, so here it is no error, unlike in
    // LayPictures.
    const bool isText = !item.GetSprite();
    Write(i, isText ? parts.first : parts.second, isText);
  });
}

void AnswerTableStringWithString::SetStringWithStringList(
    const std::vector<StringWithString>& list) {
  LayOut(list, [this](const StringWithString& item, Image& slot, int i) {
    // The second string is the key and the first is what is seen: ("dog", "1") matches ("bark",
    // "1").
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
    // Checked before this slot is touched, but the slots before it have been laid by then.
    if (!item.GetSprite()) throw Fault("\"{}\" has no picture", item.GetString());
    ShowItem(slot, item, reference);
  });
}

}  // namespace tarovin::Game::ChoosePair
