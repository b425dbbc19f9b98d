/*
 * Plays the part of a patient user who gets the app out of whatever state it is in. FindWayOn
 * looks at the screen every half second, asks Obstacle what is wrong and taps something until
 * nothing is. StepTowardsLogin and TrySolver do the more directed work of logging in and of
 * playing a board. All of them act through the driver on the controls it reports, and measure time
 * by the app's own clock.
 */
#include "monkey/grown_up.h"

#include <gtest/gtest-spi.h>

#include "core/director.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "engine/input_field.h"
#include "framework/activity/loader.h"
#include "shell/menu/menu_button.h"
#include "shell/scene_opener.h"
#include "support/solver.h"

namespace tarovin {
namespace {

constexpr double kPatience = 60;
constexpr double kSecondsBetweenLooks = 0.5;
/// How long a screen may be busy by itself, with a feedback say, before its controls are tried.
constexpr double kSecondsBeforeTrying = 4;

// Tried in this order, and only the first one found is tapped in a look.
constexpr const char* kWaysOn[] = {"TryAgainButton", "ReturnToLoginButton", "RetryButton",
                                   "NoButton",       "ListButton",          "HandInButton"};

using Controls = std::vector<Driver::SeenControl>;

Controls EnabledControls(const Driver& app) {
  Controls controls = app.Controls();
  std::erase_if(controls, [](const auto& control) {
    return !control.enabled || control.object->name == "QuitAppButton";
  });
  return controls;
}

// The result points into `controls` and is valid only as long as that list is.
const Driver::SeenControl* Named(const Controls& controls, const std::string& name) {
  for (const auto& control : controls) {
    if (control.object->name == name) return &control;
  }
  return nullptr;
}

bool HoldsMenuButton(const Controls& controls) {
  return std::any_of(controls.begin(), controls.end(), [](const Driver::SeenControl& control) {
    return static_cast<bool>(control.object->Get<MenuButtonBehaviour>());
  });
}

/// Empty when the screen is at ease.
std::string Obstacle(const Controls& controls) {
  // The order decides which verdict is given when several hold. The update screen comes first
  // because it is accepted whatever else is wrong.
  if (Named(controls, "StoreButton")) return "";
  if (Find("Cover") && Find("Cover")->Parent()->Get<ScenesTransitioner>()) return "the mask is up";
  if (Clock().frozen || Clock().scale != 1) return "time stands still";
  if (!Director().IsPlaying())
    return Director().IsPaused() ? "the game is paused" : "the game is stopped";
  if (!MayLeaveScreen()) return "the screen is being left";
  if (Scenes().Active() == kActivityFaultScene && Named(controls, "ListButton")) return "";
  if (IsOnBoard() && !Find(kActivityRoot)) return "the board has lost its activity";
  return HoldsMenuButton(controls) ? "" : "the menu does not answer";
}

bool TapKnownWayOn(Driver& app, const Controls& controls) {
  for (const char* name : kWaysOn) {
    if (const auto* control = Named(controls, name)) {
      app.Tap(control->point);
      return true;
    }
  }
  return false;
}

void Retype(Driver& app, const Driver::SeenControl& field, const std::string& text) {
  app.Tap(field.point);
  // Backspace deletes to the left, so the caret has to be at the end first.
  app.platform.Send(platform::KeyEvent{"End"});
  const auto letters = field.object ? field.object->Get<InputField>()->GetText().size() : 0;
  for (std::size_t i = 0; i < letters; ++i) app.platform.Send(platform::KeyEvent{"Backspace"});
  app.Type(text);
}

}  // namespace

void FindWayOn(Driver& app) {
  const double start = Clock().realNow;
  // The wait is the loop's step, so each `continue` below also lets half a second pass before the
  // next look.
  for (std::size_t tries = 0;; app.Wait(kSecondsBetweenLooks)) {
    const Controls controls = EnabledControls(app);
    const std::string obstacle = Obstacle(controls);
    if (obstacle.empty() || app.platform.quitRequested) return;

    const double waited = Clock().realNow - start;
    if (waited > kPatience) {
      std::vector<std::string> names;
      for (const auto& control : controls) names.push_back(control.object->name);
      throw Fault("a dead end in \"{}\": {}; in reach: {}", Scenes().Active(), obstacle,
                  Join(names, ", "));
    }
    // On the teacher's page this message leads to itself, so it is only read.
    if (Scenes().Active() == kActivityFaultScene && Named(controls, "ListButton")) continue;
    // Leaving here on an empty list also keeps the remainder below from dividing by zero.
    if (TapKnownWayOn(app, controls) || controls.empty()) continue;
    // Playing on to the next screen would only hide a menu that was left disabled.
    if (Director().IsPlaying() && HoldsMenuButton(app.Controls())) continue;
    // From the top, where a popup has its close button.
    if (waited > kSecondsBeforeTrying || Clock().scale == 0) {
      // Goes from the last control to the first and starts over: with three controls the indexes
      // are 2, 1, 0, 2. One is tapped per look, since a tap may change the list.
      app.Tap(controls[controls.size() - 1 - tries++ % controls.size()].point);
    }
  }
}

// The stages are checked from the last to the first: form, school, search, direct login. Whichever
// is on the screen gets its one move, so repeated calls lead from the first stage to the last.
void StepTowardsLogin(Driver& app, const std::string& user, const std::string& password) {
  const Controls controls = EnabledControls(app);
  const auto* username = Named(controls, "UsernameField");
  const auto* secret = Named(controls, "PasswordField");
  const auto* login = Named(controls, "LoginButton");
  if (username && secret && login) {
    Retype(app, *username, user);
    Retype(app, *secret, password);
    app.Tap(login->point);
  } else if (const auto* school = Named(controls, "aurora")) {
    app.Tap(school->point);
  } else if (const auto* search = Named(controls, "SearchField")) {
    Retype(app, *search, "auro");
  } else if (const auto* direct = Named(controls, "DirectLoginButton")) {
    app.Tap(direct->point);
  }
  app.Wait(kSecondsBetweenLooks);
}

std::string TrySolver(Driver& app, double seconds) {
  const std::string scene = Scenes().Active();
  // Must be called on a board; the result for the scene is used without a check.
  const ActivityEntry& activity = *ActivityOfScene(scene);
  const double end = Clock().realNow + seconds;
  const auto usual = app.afterFrame;
  // Throwing from the hook is what stops a solver in the middle of its work, when the time is up
  // or the scene has changed. The usual hook still runs first, so a message on the screen is not
  // missed.
  app.afterFrame = [&] {
    if (usual) usual();
    if (Clock().realNow > end || Scenes().Active() != scene) throw Fault("was interrupted");
  };

  testing::TestPartResultArray complaints;
  // While this object lives, failed expectations of the solver on this thread go to `complaints`
  // and not to the running test.
  const testing::ScopedFakeTestPartResultReporter listener(&complaints);
  std::string outcome = "got to the end";
  try {
    SolverFor::Template(activity.templateName)({app, activity, [](const std::string&) {}});
  } catch (const std::exception& fault) {
    outcome = fault.what();
  }
  // Needed on both paths, because the hook refers to local variables of this function.
  app.afterFrame = usual;
  // An interrupted solver may have left the pointer down. Released only now, when the timed hook
  // can no longer throw.
  if (Pointer().held) app.Point(platform::PointerEvent::Phase::Up, Pointer().screen);
  return outcome;
}

bool IsOnBoard() { return Scenes().Active().starts_with("Cena1_"); }

}  // namespace tarovin
