#pragma once

#include <string>
#include <vector>

#include "framework/content/level_model.h"
#include "scenes/activities/families.h"
#include "support/app_test.h"
#include "support/solver.h"

namespace tarovin {

/// The app, with the ways into and out of an activity. Everything is done through real input.
class ActivityTest : public AppTest {
 protected:
  /// From the main menu through the carousel to an area's list.
  void OpenArea(int area);
  /// From a list of cards to the game scene, up to when its board takes presses.
  void OpenCard(int number);
  /// Both of these. `TapCard` does not wait for what comes of it.
  void OpenActivity(int number);
  void TapCard(int number);

  /// Lets its solver play the open activity, and waits for the end screen's buttons. With a `name`,
  /// each stage is checked for tidiness and photographed.
  Tally Solve(const std::string& name = "");
  /// From the end screen back to the list.
  void BackToList();

  /// Drags the row on the screen leftwards until a control that `wanted` accepts is well in view.
  void TapInRow(const std::function<bool(const Object&)>& wanted);
};

/// A board on its own, without server or menus: for the rules that a playthrough cannot see.
class BoardTest : public SceneTest {
 protected:
  /// Opens the game scene of `activity` on a round that plays all of `missions`, in their order,
  /// and waits until the board takes presses.
  void Deal(std::vector<Missao> missions, const TemplateBuilder& builder = BuildActivity,
            ActivityEntry activity = {});
};

}  // namespace tarovin
