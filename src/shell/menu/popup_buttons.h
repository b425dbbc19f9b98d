#pragma once

#include "shell/menu/menu_button.h"
#include "shell/popups/help_popup.h"
#include "shell/popups/settings_popup.h"

// The buttons of the menu bar that open a popup.
namespace tarovin {

class PauseButtonBehaviour : public MenuButtonBehaviour {
 public:
  /// Carries an `IPopupWithoutConstructor`.
  Ref<Object> pausePopup;

 protected:
  void ButtonAction() override;
};

class QuitButtonBehaviour : public MenuButtonBehaviour {
 public:
  /// Carries the log-off popup or the quit popup.
  Ref<Object> logoffPopup;

 protected:
  void ButtonAction() override;
};

class SettingsButtonBehaviour : public MenuButtonBehaviour {
 public:
  Ref<MenuPopupManager> settingsPopup;

 protected:
  void ButtonAction() override;
};

/// On a screen without a real help text it hides, and the settings button takes its place.
class HelpButtonBehaviour : public MenuButtonBehaviour {
 public:
  Ref<HelpPopupManager> settingsPopup;
  /// Empty in a bar without settings.
  Ref<Object> settingsButton;

 protected:
  void OnCreate() override;
  void ButtonAction() override;
};

}  // namespace tarovin
