/*
 * Marks the current language's button and, when another is clicked, stores its code and downloads
 * the content again. `OnCreate` has to switch the offered buttons on before it looks for the
 * current one, because outside the fixed scenes a button that is off does not count. The game is
 * stopped for the download, and `ButtonClick` ignores clicks while it is stopped.
 */
#include "shell/language/language_buttons.h"

#include <algorithm>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/event_list.h"
#include "core/language.h"
#include "session/failed_request.h"
#include "session/server_requester.h"
#include "shell/settings/setting_switches.h"

namespace tarovin {

void StoreLanguage(const std::string& code) {
  Settings().SetString("Language", code);
  Settings().Save();
}

void LanguageButtonBehaviour::OnCreate() {
  const bool fixed = Contains(Scenes().Active(), "Cena1_") || Contains(Scenes().Active(), "Ondrel");
  if (!fixed) OfferUsersLanguages();

  for (const Ref<Button>& button : languageButtons) {
    const Object& object = button->Owner();
    const bool current = object.Get<LanguageButtonDataHolder>()->language == LanguageCode::Get();
    // In a fixed scene no buttons were switched on above, so whether this one can be pressed is
    // not asked there.
    if (current && (fixed || button->IsInteractable())) return Mark(object);
  }
  // Reached when the current language has no usable button. Mark and code are set separately, so
  // the first button must be the Portuguese one.
  Mark(At(languageButtons, 0)->Owner());
  StoreLanguage(LanguageCode::kPortuguese);
}

void LanguageButtonBehaviour::OfferUsersLanguages() const {
  // Before the login, anyone may choose any.
  const auto user = UserIsLoggedIn() ? Find<LanguagesDataHolder>("DataHolder") : nullptr;
  for (int id = 1; id <= Count(languageButtons); ++id) {
    // Ids start at 1, so id 3 is the button at index 2. Buttons are switched on here but not off,
    // so one that is to stay closed must start that way.
    if (!user || std::count(user->Languages.begin(), user->Languages.end(), id) > 0) {
      At(languageButtons, id - 1)->SetInteractable(true);
    }
  }
}

void LanguageButtonBehaviour::ButtonClick(const LanguageButtonDataHolder& languageData) {
  if (!Director().IsStopped()) ChangeLanguageState(languageData);
}

void LanguageButtonBehaviour::ChangeLanguageState(const LanguageButtonDataHolder& languageData) {
  if (LanguageCode::Get() == languageData.language) return;
  Mark(languageData.Owner());
  // The code is stored before the download starts, and a failed download does not take it back.
  StoreLanguage(languageData.language);
  Launch(ChangePlatformLanguage());
}

void LanguageButtonBehaviour::Mark(const Object& button) const {
  selection->SetWorldPosition(button.WorldPosition());
}

Routine LanguageButtonBehaviour::ChangePlatformLanguage() {
  Director().StopGame();
  const Ref<ServerRequester> requester = NewObject("Requester").Add<ServerRequester>();
  bool success = false;
  co_await requester->DownloadAssetBundle(Into(success));
  if (!success) {
    ShowFailedRequest();
    co_return;
  }
  LogInfo("Success");
  Events().changeLanguageScreen.Raise();
  Director().PauseGame();
}

}  // namespace tarovin
