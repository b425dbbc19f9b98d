#pragma once

#include <string>

#include "scenes/kit/controls.h"
#include "shell/popups/help_popup.h"
#include "shell/popups/settings_popup.h"

// The popups of the menu bar, hidden until their buttons open them.
namespace tarovin::kit {

Object& PausePopup(Object& parent, const Palette& palette);
Object& LogOffPopup(Object& parent, const Palette& palette);
Object& QuitPopup(Object& parent, const Palette& palette);
HelpPopupManager& HelpPopup(Object& parent, const Palette& palette);
MenuPopupManager& SettingsPopup(Object& parent, const Palette& palette);

// What they are made of.

/// A popup with an icon and the interface text `titleKey` on a ribbon across its upper edge.
PopupParts TitledPopup(Object& parent, const std::string& name, const std::string& icon,
                       const std::string& titleKey, Vec2 size, const Palette& palette);

/// "CloseButton", on the upper right corner of `panel`, with the component that it calls.
template <class Disabler>
Disabler& CloseButton(Object& panel) {
  Button& close =
      IconButton(panel, "CloseButton", "close", panel.size / 2 - Vec2{24, 16}, theme::kStop, 136);
  Disabler& disabler = close.Owner().Add<Disabler>();
  close.onClick.Add(disabler, &Disabler::PressAction);
  return disabler;
}

/// The mascot of the area that `palette` belongs to, or else the owls, before a disc.
void Host(Object& parent, const Palette& palette, Pose pose, Vec2 at, float size);

}  // namespace tarovin::kit
