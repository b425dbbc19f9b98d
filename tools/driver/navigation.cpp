/*
 * Walks through the app's menus by tapping, typing and dragging through a Driver. Each step waits
 * for a scene or control before the next input, and a wait that runs out throws. OpenArea and
 * TapCard share TapInRow, which searches a row by dragging it.
 */
#include "driver/navigation.h"

#include "core/director.h"
#include "core/scene_names.h"
#include "engine/camera.h"

namespace tarovin::navigation {

void LogIn(Driver& app, const std::string& user, const std::string& password) {
  app.Until("Login");
  app.Tap("DirectLoginButton");
  app.WaitFor("the form", [&] { return Director().IsPlaying() && app.CanTap("UsernameField"); });
  app.Tap("UsernameField");
  app.Type(user);
  app.Tap("PasswordField");
  app.Type(password);
  app.Tap("LoginButton");
  // If the login is refused and the scene stays "Login", this ends in WaitFor's exception.
  app.WaitFor("the login", [] { return Scenes().Active() != "Login" && !Director().IsStopped(); });
}

void TapInRow(Driver& app, const std::function<bool(const Object&)>& wanted) {
  const Vec2 screen = ScreenSize();
  for (int drags = 0; drags < 40; ++drags) {
    for (const auto& control : app.Controls()) {
      // The last of a row stays near the edge however far the row is dragged.
      const bool inView = control.point.x < screen.x * 0.85f || control.rect.Max().x < screen.x - 1;
      // On a screen 1280 wide, the press point must lie left of 1088, or the control must end
      // before 1279.
      if (inView && wanted(*control.object)) return app.Tap(control.point);
    }
    // Moves the pointer left by 0.45 of the width, or 576 pixels of 1280.
    app.Drag(screen * Vec2{0.7f, 0.55f}, screen * Vec2{0.25f, 0.55f}, 0.2);
    app.Wait(0.6);
  }
  throw Fault("the row in \"{}\" does not hold what is looked for", Scenes().Active());
}

void OpenArea(Driver& app, int area) {
  app.Tap("ExploreButton");
  app.Until("AreaSelection");
  app.Wait(0.2);
  TapInRow(app, [&](const Object& control) { return control.name == std::to_string(area); });
  app.Until(ActivityListScene(area));
}

void TapCard(Driver& app, int number) {
  app.Wait(0.2);
  TapInRow(app, [&](const Object& control) {
    // The number is sought as the name of a child, since the prefix alone does not tell cards
    // apart.
    return control.name.starts_with("ActivityCard") && control.FindChild(std::to_string(number));
  });
}

void OpenCard(Driver& app, int number) {
  TapCard(app, number);
  app.WaitFor("the game scene", [] { return Scenes().Active().starts_with("Cena1_"); });
  // Waits 1.6 s, slightly past the time in which answers take no presses.
  app.Wait(kDeafSeconds + 0.1);
}

void AwaitEndScreen(Driver& app) {
  app.WaitFor("the end screen", [] { return static_cast<bool>(Find("ListButton")); });
  app.Wait(0.4);
}

void BackToList(Driver& app) {
  app.Tap("ListButton");
  app.WaitFor("the list", [] {
    return Scenes().Active().ends_with("ActivitySelection") && Director().IsPlaying();
  });
}

}  // namespace tarovin::navigation
