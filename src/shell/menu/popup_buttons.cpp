/*
 * Opens the popup that belongs to each button. Settings and help pause the game here, while pause
 * and quit leave everything else to the popup's `Enable`.
 */
#include "shell/menu/popup_buttons.h"

#include "core/language.h"
#include "shell/popups/question_popups.h"

namespace tarovin {

void PauseButtonBehaviour::ButtonAction() {
  // Speech under way would otherwise run on over the popup.
  Platform().speech.Stop();
  pausePopup->Get<IPopupWithoutConstructor>()->Enable();
}

void QuitButtonBehaviour::ButtonAction() { logoffPopup->Get<IPopupWithoutConstructor>()->Enable(); }

void SettingsButtonBehaviour::ButtonAction() {
  SuspendPlay();
  settingsPopup->EnablePopup();
}

void HelpButtonBehaviour::OnCreate() {
  MenuButtonBehaviour::OnCreate();
  const std::string help = HelpContentHolder::Instance().GetValue(Scenes().Active());
  if (HelpContentHolder::IsRealHelp(help)) return;

  // Takes over position and size, so the bar shows no gap where help stood.
  if (settingsButton) {
    settingsButton->SetWorldPosition(Owner().WorldPosition());
    settingsButton->size = Owner().size;
  }
  Owner().SetActive(false);
}

void HelpButtonBehaviour::ButtonAction() {
  SuspendPlay();
  settingsPopup->EnablePopup();
}

}  // namespace tarovin
