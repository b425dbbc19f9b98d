#pragma once

#include <vector>

#include "engine/controls.h"
#include "scenes/kit/basics.h"

namespace tarovin::kit {

/// `LogOff` and `Quit` are the same "QuitButton" with different popups: a bar has one or the other,
/// as it has `Back` or `Pause`.
enum class MenuButton { Back, Home, Pause, Puzzle, Help, Settings, LogOff, Quit };

/// The buttons of a bar. Those that it lacks are empty.
struct MenuBarParts {
  Ref<Button> back;
  Ref<Button> home;
  Ref<Button> pause;
  Ref<Button> puzzle;
  Ref<Button> help;
  Ref<Button> settings;
  Ref<Button> quit;
};

/// Puts `buttons` in their fixed places along the top, clear of a 900 wide title, and builds their
/// popups. With an area's palette the popups show its mascot, and otherwise the owls.
MenuBarParts MenuBar(SceneBuilder& scene, const Palette& palette,
                     const std::vector<MenuButton>& buttons);

}  // namespace tarovin::kit
