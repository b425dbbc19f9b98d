#pragma once

#include <functional>
#include <string>

#include "driver/driver.h"

// The ways through the app's menus, all by real input.
namespace tarovin::navigation {

/// How long after a game scene opens its answers begin to speak and take presses.
constexpr double kDeafSeconds = 1.5;

/// From the start screen through the direct login to the screen after it.
void LogIn(Driver& app, const std::string& user, const std::string& password);

/// Drags the row on the screen leftwards until a control that `wanted` accepts is well in view.
void TapInRow(Driver& app, const std::function<bool(const Object&)>& wanted);

/// From the main menu through the carousel to an area's list.
void OpenArea(Driver& app, int area);

/// From a list of cards to the game scene, up to when its board takes presses. `TapCard` does not
/// wait for what comes of it.
void OpenCard(Driver& app, int number);
void TapCard(Driver& app, int number);

/// Waits until the end screen's buttons take presses.
void AwaitEndScreen(Driver& app);
/// From the end screen back to the list.
void BackToList(Driver& app);

}  // namespace tarovin::navigation
