#pragma once

#include "core/localized_text.h"
#include "shell/popups/popup.h"

namespace tarovin {

/// Shows the screen's help. An activity's time runs on under it.
class HelpPopupManager : public Popup {
 public:
  void EnablePopup() { Show(); }
  void DisablePopup() { Hide(); }
};

/// On the help popup's close button.
class HelpPopupDisabler : public Component {
 public:
  Ref<HelpPopupManager> helpPopup;

  void PressAction() { helpPopup->Answer(Close()); }

 private:
  Routine Close();
};

/// Shows the help text of the active scene.
class HelpValueSetter : public LocalizedText {
 protected:
  std::string Lookup() const override;
};

}  // namespace tarovin
