#pragma once

#include <string>

#include "driver/driver.h"

namespace tarovin {

// What a patient grown-up does with the app, in whatever state a monkey or some damage left it.

/// Waits, answers popups and messages, and tries every control, until a screen is at ease: the game
/// plays, time runs and the menu bar answers. The update screen will do too, and so will the
/// message of an activity that cannot be played. After 60 s without any of them it throws a `Fault`
/// that describes the dead end.
void FindWayOn(Driver& app);

/// Takes the next step from the scene "Login" towards `user` being logged in.
void StepTowardsLogin(Driver& app, const std::string& user, const std::string& password);

/// Lets the open activity's solver play for `seconds` at most, and tells how that went.
/// A board that was meddled with may well puzzle it, so its complaints fail no test.
std::string TrySolver(Driver& app, double seconds);

bool IsOnBoard();

}  // namespace tarovin
