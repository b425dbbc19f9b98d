/*
 * Builds the login scene: a welcome screen with two large buttons, and two login screens that
 * start switched off. One LoginScreensTransitioner switches between them: a choice passes its
 * screen to Open, and the menu bar's back button calls OnChange(false). Both forms share one
 * requester, one loader and one update screen, which are made first because the forms are wired to
 * them while being built.
 */
#include "core/carry_sounds.h"
#include "core/scene_names.h"
#include "core/transform_extender.h"
#include "scenes/kit/alerts.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/kit/persistent.h"
#include "scenes/screens.h"
#include "scenes/screens/login_form.h"
#include "session/login/login_screens_transitioner.h"
#include "shell/menu/navigation_buttons.h"

namespace tarovin {
namespace {

using kit::MenuButton;
using theme::kBrand;

/// Covers the screen, the menu bar included, while a login runs.
Object& AddLoader(SceneBuilder& scene) {
  const kit::PopupParts loader = kit::Popup(scene.Stage(), "Loader", {560, 380}, kBrand);
  // The depth is 100 + 1 = 101, above the menu but still below popups at 200 and alerts at 1000.
  loader.root.depth = theme::kMenuDepth + 1;
  kit::Spinner(loader.panel, "Spinner", {0, 55}, 160, kBrand.main);
  kit::Localized(loader.panel, "LoggingIn", {0, -100}, {480, 80});
  return loader.root;
}

Text& BuildDirectLogin(Object& screen, const LoginServices& services) {
  kit::Title(screen, "DirectLoginTitle", kBrand);
  kit::Mascot(screen, 1, kit::Pose::Happy, {-700, -130}, 480);
  kit::Mascot(screen, 8, kit::Pose::Encouraging, {700, -130}, 480);

  const LoginForm form = AddLoginForm(screen);
  // The saver has to be on the toggle's object before Bind, which looks it up there and uses it at
  // once.
  form.remember.Owner().Add<LoginSaver>();
  form.Bind(form.button.Owner().Add<LoginValidator>(), services);
  auto& filler = form.panel.Add<LoginFieldFiller>();
  filler.loginTextField = form.username;
  filler.passwordTextField = form.password;
  filler.saveToggle = form.remember;
  return form.error;
}

/// A large button with a picture, for one of the two ways in.
Button& AddChoice(Object& parent, const std::string& name, const std::string& key,
                  const std::string& picture, float x, const kit::Palette& palette) {
  Object& button = parent.Add(name, {x, -45}, {720, 250});
  kit::KeyFace(button, palette, 72);
  Object& disc = button.Add("Disc", {-232, 0}, {200, 200});
  disc.Add<Box>(palette.soft, 56);
  kit::Picture(disc, picture, {}, {188, 188});
  kit::Localized(button, key, {108, 0}, {430, 210}, {.size = 62, .color = kWhite});
  kit::AddClick(button);
  Button& control = button.Add<Button>();
  // The sound and the press animation belong to the button itself; the caller adds the change of
  // screen as a second listener on the returned button.
  control.onClick.Add(control, [&control] {
    PlayClick(control.Owner());
    control.Launch(TransformExtender::PressAnimation(control.Owner()));
  });
  return control;
}

void BuildWelcome(Object& screen, LoginScreensTransitioner& switcher, Ref<Object> direct,
                  Ref<Object> hub) {
  kit::Picture(screen, "Brand/logo", {0, 345}, {940, 300});
  Text& invitation = kit::Localized(screen, "LoginInvitation", {0, 160}, {1200, 90},
                                    {.size = 62, .color = kBrand.deep});
  invitation.outlineWidth = 8;
  invitation.outline = kWhite;

  const auto places = kit::Grid(kAreaCount, kAreaCount, {232, 0}, {});
  for (int area = 1; area <= kAreaCount; ++area) {
    // Places count from 0 and areas from 1. Odd areas stand 40 higher than even ones, and
    // multiples of 3 are Idle: area 2 gets -390 and Happy, area 3 gets -350 and Idle.
    const Vec2 at = At(places, area - 1) + Vec2{0, area % 2 ? -350.f : -390.f};
    kit::Mascot(screen, area, area % 3 ? kit::Pose::Happy : kit::Pose::Idle, at, 262);
  }

  // The screens are captured by value, as the parameters end with this function. At -390 and 390,
  // two buttons 720 wide leave a gap of 60 in the middle.
  AddChoice(screen, "DirectLoginButton", "DirectLogin", "Menu/pupil", -390, kBrand)
      .onClick.Add(switcher, [&switcher, direct] { switcher.Open(direct); });
  AddChoice(screen, "HubLoginButton", "HubLoginChoice", "Menu/school", 390, theme::AreaPalette(2))
      .onClick.Add(switcher, [&switcher, hub] { switcher.Open(hub); });
}

void BuildLogin(SceneBuilder& scene) {
  kit::Screen(scene, "Menu");
  kit::AddMusic(scene);
  Object& manager = scene.Add("LoginScreens");
  auto& switcher = manager.Add<LoginScreensTransitioner>();
  const LoginServices services{manager.Add<ServerRequester>(), AddLoader(scene),
                               kit::UpdateScreen(scene.Stage())};

  Object& direct = scene.Add("DirectLogin");
  Object& hub = scene.Add("HubLogin");
  direct.SetActive(false);
  hub.SetActive(false);
  // The direct login's label comes first, then the hub's.
  switcher.errorLabels = {BuildDirectLogin(direct, services), BuildHubLogin(hub, services)};
  switcher.defaultScreen = scene.Add("Welcome");
  BuildWelcome(*switcher.defaultScreen, switcher, direct, hub);

  const kit::MenuBarParts bar = kit::MenuBar(
      scene, kBrand, {MenuButton::Back, MenuButton::Quit, MenuButton::Settings, MenuButton::Help});
  // Back must stay in the list above, because its button is used here. It starts hidden, as the
  // scene begins on Welcome.
  switcher.backButton = bar.back->Owner();
  switcher.backButton->SetActive(false);
  switcher.backButton->Get<BackButtonBehaviour>()->screenTransitioner.Add(
      switcher, [&switcher] { switcher.OnChange(false); });
}

}  // namespace

void RegisterLoginScreen() { Scenes().Register("Login", BuildLogin); }

}  // namespace tarovin
