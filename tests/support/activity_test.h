#pragma once

#include <string>
#include <vector>

#include "driver/navigation.h"
#include "framework/content/level_model.h"
#include "scenes/activities/families.h"
#include "support/app_test.h"
#include "support/solver.h"

namespace tarovin {

/// The app, with the ways into and out of an activity. Everything is done through real input.
class ActivityTest : public AppTest {
 protected:
  void OpenArea(int area) { navigation::OpenArea(*app, area); }
  void OpenCard(int number) { navigation::OpenCard(*app, number); }
  /// Both of these.
  void OpenActivity(int number);
  void TapCard(int number) { navigation::TapCard(*app, number); }
  void TapInRow(const std::function<bool(const Object&)>& wanted) {
    navigation::TapInRow(*app, wanted);
  }

  /// Lets its solver play the open activity, and waits for the end screen's buttons. With a `name`,
  /// each stage is checked for tidiness and photographed.
  Tally Solve(const std::string& name = "");
  void BackToList() { navigation::BackToList(*app); }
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
