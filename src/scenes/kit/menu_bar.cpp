/*
 * Builds the bar of buttons along the top of a screen, with the popups they open. Each requested
 * button goes through Bar::Add, which makes it, stores it in the result and binds its click;
 * popups are then made on the stage and handed to the button's behavior. The blocks run in a fixed
 * order, because Quit looks for Home and Help for Settings among the parts already built.
 */
#include "scenes/kit/menu_bar.h"

#include <algorithm>

#include "scenes/kit/controls.h"
#include "scenes/kit/menu_popups.h"
#include "shell/menu/navigation_buttons.h"
#include "shell/menu/popup_buttons.h"
#include "shell/settings/setting_switches.h"

namespace tarovin::kit {
namespace {

// A third place on each side, for the screens with more than four buttons.
constexpr Vec2 kInnerLeft{-584, theme::kBarY};
// A button here is 124 wide and reaches in to 584 - 62 = 522, which clears the 450 that a 900 wide
// title takes on each side.
constexpr Vec2 kInnerRight{584, theme::kBarY};

struct Bar {
  Object& object;
  const Palette& palette;

  template <class Behaviour>
  Behaviour& Add(Ref<Button>& button, const char* name, const char* icon, Vec2 at) const {
    // Fills the caller's entry in MenuBarParts, then returns the behavior so that the caller can
    // attach a popup. `Behaviour` must derive from MenuButtonBehaviour, whose ButtonClick is bound
    // here.
    button = IconButton(object, name, icon, at, palette);
    auto& behavior = button->Owner().Add<Behaviour>();
    button->onClick.Add(behavior, &MenuButtonBehaviour::ButtonClick);
    return behavior;
  }
};

}  // namespace

MenuBarParts MenuBar(SceneBuilder& scene, const Palette& palette,
                     const std::vector<MenuButton>& buttons) {
  // Only presence counts: the order of `buttons` and any repeats change nothing.
  const auto has = [&](MenuButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
  };
  const Bar bar{scene.Add("MenuBar"), palette};
  bar.object.depth = theme::kMenuDepth;
  bar.object.Add<SwitchSettler>();
  Object& stage = scene.Stage();
  MenuBarParts parts;

  if (has(MenuButton::Back)) {
    bar.Add<BackButtonBehaviour>(parts.back, "BackButton", "back", theme::kBarFarLeft);
    // Above the main menu there is only a teacher's choice of class.
    if (scene.Name() == "PostLoginSelection") {
      // The button is still built, so `parts.back` is not empty; it is merely unseen and takes no
      // presses.
      parts.back->disabledOpacity = 0;
      parts.back->SetInteractable(false);
    }
  }
  if (has(MenuButton::Pause)) {
    bar.Add<PauseButtonBehaviour>(parts.pause, "PauseButton", "pause", theme::kBarFarLeft)
        .pausePopup = PausePopup(stage, palette);
  }
  if (has(MenuButton::Home)) {
    bar.Add<HomeButtonBehaviour>(parts.home, "HomeButton", "home", theme::kBarLeft);
  }
  if (has(MenuButton::LogOff) || has(MenuButton::Quit)) {
    // Should a list hold both, LogOff wins, with its icon and its popup.
    const bool logsOff = has(MenuButton::LogOff);
    bar.Add<QuitButtonBehaviour>(parts.quit, "QuitButton", logsOff ? "quit" : "power",
                                 parts.home ? kInnerLeft : theme::kBarLeft)
        .logoffPopup = logsOff ? LogOffPopup(stage, palette) : QuitPopup(stage, palette);
  }
  if (has(MenuButton::Puzzle)) {
    bar.Add<PuzzleButtonBehaviour>(parts.puzzle, "PuzzleButton", "puzzle", kInnerRight);
  }
  if (has(MenuButton::Settings)) {
    bar.Add<SettingsButtonBehaviour>(parts.settings, "SettingsButton", "settings",
                                     has(MenuButton::Help) ? theme::kBarRight : theme::kBarFarRight)
        .settingsPopup = SettingsPopup(stage, palette);
  }
  if (has(MenuButton::Help)) {
    auto& help =
        bar.Add<HelpButtonBehaviour>(parts.help, "HelpButton", "question", theme::kBarFarRight);
    help.settingsPopup = HelpPopup(stage, palette);
    // Without a settings button the reference stays as it was, so Settings has to be built before
    // Help.
    if (parts.settings) help.settingsButton = parts.settings->Owner();
  }
  return parts;
}

}  // namespace tarovin::kit
