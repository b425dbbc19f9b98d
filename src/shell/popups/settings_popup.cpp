/*
 * Freezes the activity's time when the settings open, and releases it when the settings or the
 * notice over them is closed.
 */
#include "shell/popups/settings_popup.h"

#include "core/transform_extender.h"

namespace tarovin {

void MenuPopupManager::EnablePopup() {
  PauseActivityTime();
  Show();
}

Routine SettingsPopupDisabler::Close() {
  // Play returns first; hiding the popup then switches the menu bar back on.
  co_await ReturnToPlay(Owner());
  settingsPopup->DisablePopup();
}

Routine InativePopupManager::Close() {
  ResumeActivityTime();
  co_await TransformExtender::PressAnimation(yesButton);
  Disable();
}

}  // namespace tarovin
