/*
 * Builds the username and password form and ties it to the components that act on it. AddLoginForm
 * returns references to the controls it made; Bind passes them on, so that a click reaches the
 * validator and a change of the toggle reaches the saver. The failure plate follows its label's
 * text, without a call to show or hide it.
 */
#include "scenes/screens/login_form.h"

#include "session/login/input_navigator.h"

namespace tarovin {
namespace {

/// Lets its object be seen only while `label` has a text.
class ShownWithText : public Component {
 public:
  Ref<Text> label;

 protected:
  void OnLateUpdate() override { Owner().opacity = label->text.empty() ? 0 : 1; }
};

Object& AddFocusRing(Object& parent) {
  Object& ring = parent.Add("FocusRing");
  kit::Ring(ring, 74, 7, theme::kBrand.main);
  ring.SetActive(false);
  return ring;
}

}  // namespace

Text& AddErrorLabel(Object& parent) {
  Object& plate = kit::Ribbon(parent, "Error", {0, -420}, {1240, 140}, theme::kStop);
  // Hides the plate until ShownWithText has run for the first time.
  plate.opacity = 0;
  kit::Icon(plate, "warning", {-535, 0}, 76);
  Text& label =
      kit::Label(plate, "ErrorLabel", {45, 0}, {1050, 120}, {.size = 48, .color = kWhite});
  plate.Add<ShownWithText>().label = label;
  return label;
}

LoginForm AddLoginForm(Object& parent) {
  constexpr Vec2 kRow{780, 124};
  Object& panel = kit::Panel(parent, "Form", {0, 40}, {900, 660}, theme::kBrand);
  // The error label goes on the parent, since its plate lies below the panel: the panel ends at 40
  // - 330 = -290, and the plate starts at -420 + 70 = -350.
  const LoginForm form{
      .panel = panel,
      .username = kit::Field(panel, "UsernameField", "user", "UsernameHint", {0, 218}, kRow),
      .password = kit::Field(panel, "PasswordField", "key", "PasswordHint", {0, 72}, kRow),
      .remember = kit::CheckBox(panel, "RememberToggle", "RememberMe", {0, -68}, kRow),
      .button = kit::TextButton(panel, "LoginButton", "LogIn", {0, -210}, {520, 136}, theme::kGo),
      .error = AddErrorLabel(parent)};
  form.password.password = true;
  panel.Add<InputNavigator>().focusRing = AddFocusRing(panel);
  return form;
}

void LoginForm::Bind(LoginValidator& validator, const LoginServices& services) const {
  validator.usernameField = username;
  validator.passwordField = password;
  validator.errorLabel = error;
  // The toggle's object must already carry a LoginSaver: the lines below write through this
  // result.
  validator.saver = remember.Owner().Get<LoginSaver>();
  validator.requester = services.requester;
  validator.loader = services.loader;
  validator.updateScreen = services.updateScreen;
  button.onClick.Add(validator, &LoginValidator::ButtonClick);

  validator.saver->usernameField = username;
  validator.saver->passwordField = password;
  remember.onValueChanged.Add(*validator.saver, &LoginSaver::OnValueChanged);
}

}  // namespace tarovin
