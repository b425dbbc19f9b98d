#pragma once

#include <string>

#include "scenes/kit/controls.h"
#include "session/login/login_validator.h"

// What the two logins of the scene "Login" are built from.
namespace tarovin {

/// What the scene has once, for both forms.
struct LoginServices {
  ServerRequester& requester;
  Object& loader;
  UpdateVersionHandler& updateScreen;
};

struct LoginForm {
  Object& panel;
  InputField& username;
  InputField& password;
  Toggle& remember;
  Button& button;
  Text& error;

  /// Ties `validator`, a component of the button, and the saver on the toggle to this form.
  void Bind(LoginValidator& validator, const LoginServices& services) const;
};

/// The fields stand in the upper half of the screen, which a phone's keyboard leaves free.
LoginForm AddLoginForm(Object& parent);

/// A line for a failure, on a plate that is seen only while the line says something.
Text& AddErrorLabel(Object& parent);

/// Fills `hub` with the school search and the hub's form, and gives the form's error label.
Text& BuildHubLogin(Object& hub, const LoginServices& services);

}  // namespace tarovin
