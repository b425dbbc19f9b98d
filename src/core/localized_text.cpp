/*
 * Finds a text by the object's name in a content holder and writes it into the Text beside the
 * component; the subclasses differ only in the lookup.
 */
#include "core/localized_text.h"

#include "core/event_list.h"
#include "core/language.h"
#include "engine/text.h"

namespace tarovin {

void LocalizedText::SetText() { Owner().Get<Text>()->text = Lookup(); }

// Changes of language go unheard while disabled, so the text is also written here.
void LocalizedText::OnEnable() {
  Events().changeLanguageScreen.Add(*this, &LocalizedText::SetText);
  SetText();
}

void LocalizedText::OnDisable() { Events().changeLanguageScreen.Remove(*this); }

std::string LanguageValueSetter::Lookup() const {
  const std::string text = InterfaceContentHolder::Instance().GetValue(Owner().name);
  return isUpper ? ToUpper(text) : text;
}

std::string ActivityNameSetter::Lookup() const {
  // A card's labels get their number only after the card has been made.
  const auto number = TryParseInt(Owner().name);
  // A name that is no number gives an empty label, not the "####" of an unknown activity.
  return number ? ToUpper(ActivityNamesContentHolder::Instance().GetValue(*number)) : "";
}

}  // namespace tarovin
