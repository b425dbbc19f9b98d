#pragma once

#include "shell/popups/popup.h"

namespace tarovin {

/// The popup of the switches and the languages. Inside an activity it freezes time.
class MenuPopupManager : public Popup {
 public:
  void EnablePopup();
  void DisablePopup() { Hide(); }
};

/// On the settings popup's close button.
class SettingsPopupDisabler : public Component {
 public:
  Ref<MenuPopupManager> settingsPopup;

  void PressAction() { settingsPopup->Answer(Close()); }

 private:
  Routine Close();
};

/// The notice, over the settings, that the voice switch cannot be changed. Closing it lets an
/// activity's time run again, and leaves the game's state and the menu bar alone.
class InativePopupManager : public Component {
 public:
  Ref<Object> yesButton;

  void ConfirmButton() { Launch(Close()); }
  void Disable() { Owner().SetActive(false); }

 private:
  Routine Close();
};

}  // namespace tarovin
