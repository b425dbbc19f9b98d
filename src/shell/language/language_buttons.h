#pragma once

#include <string>
#include <vector>

#include "engine/controls.h"

namespace tarovin {

/// A language code: that of a language button, or the one that the Ondrel guides will give back.
struct LanguageButtonDataHolder : Component {
  std::string language;
};

/// The language buttons of the settings popup. It switches on those of the user's languages, except
/// inside an activity and the Ondrel guides, where the language stays as it is.
class LanguageButtonBehaviour : public Component {
 public:
  /// In the order of the language ids, each with a `LanguageButtonDataHolder`.
  std::vector<Ref<Button>> languageButtons;
  /// Moved onto the button of the current language.
  Ref<Object> selection;

  void ButtonClick(const LanguageButtonDataHolder& languageData);

 protected:
  void OnCreate() override;

 private:
  void OfferUsersLanguages() const;
  void ChangeLanguageState(const LanguageButtonDataHolder& languageData);
  void Mark(const Object& button) const;
  static Routine ChangePlatformLanguage();
};

/// Stores and saves the language code. The texts follow with the next download of the content.
void StoreLanguage(const std::string& code);

}  // namespace tarovin
