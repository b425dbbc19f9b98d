#pragma once

#include "shell/menu/menu_button.h"

// The buttons of the menu bar that lead to another screen.
namespace tarovin {

/// Goes one step up the tree of screens. On the main menu it switches itself on for a teacher who
/// has classes to choose from.
class BackButtonBehaviour : public MenuButtonBehaviour {
 public:
  /// Raised on "Login", where the step back is a change of panels and no scene loads.
  Event<> screenTransitioner;

 protected:
  void OnCreate() override;
  void ButtonAction() override;
};

class HomeButtonBehaviour : public MenuButtonBehaviour {
 protected:
  void ButtonAction() override;
};

/// Opens the jigsaw of the current area.
class PuzzleButtonBehaviour : public MenuButtonBehaviour {
 protected:
  void ButtonAction() override;
};

}  // namespace tarovin
