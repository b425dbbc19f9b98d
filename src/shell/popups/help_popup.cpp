/*
 * Closes the help popup and finds its text by the active scene's name.
 */
#include "shell/popups/help_popup.h"

#include "core/language.h"

namespace tarovin {

Routine HelpPopupDisabler::Close() {
  Platform().speech.Stop();
  // The popup stays up while the game is stopped, and hides once this returns.
  co_await ReturnToPlay(Owner());
  helpPopup->DisablePopup();
}

std::string HelpValueSetter::Lookup() const {
  LogInfo("Nome Cena {}", Scenes().Active());
  return HelpContentHolder::Instance().GetValue(Scenes().Active());
}

}  // namespace tarovin
