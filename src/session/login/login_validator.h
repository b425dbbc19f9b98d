#pragma once

#include <string>
#include <vector>

#include "session/login/remember_me.h"
#include "session/server_requester.h"
#include "session/update_screen.h"

namespace tarovin {

/// On a form's login button: checks that this version of the app may run, logs the user in and
/// opens the screen that follows. The game is paused from the press until a failure is shown, which
/// is what keeps a second login from starting. Enter presses the button, in every player: on a
/// phone or tablet that is the keyboard's Go key.
class LoginValidator : public Component {
 public:
  Ref<InputField> usernameField;
  Ref<InputField> passwordField;
  Ref<LoginSaver> saver;
  Ref<ServerRequester> requester;
  /// Shown while a login runs.
  Ref<Object> loader;
  Ref<Text> errorLabel;
  Ref<UpdateVersionHandler> updateScreen;

  void ButtonClick();

 protected:
  /// One login: what is sent, and what comes back.
  struct Attempt {
    std::string username;
    std::string password;

    std::string message;  ///< The text of a failure.
    DTOUserPermissions permissions;
    std::vector<int> languages;
    std::vector<DTOClass> classes;
  };

  /// The request that fills `attempt` in, which must outlive it.
  virtual Routine Request(Attempt& attempt) const;

  void OnUpdate() override;

 private:
  void Loader();
  Routine Login(std::string username, std::string password);
  void ShowError(const std::string& message);
  void SetUpdateScreen(const std::string& content, bool isUpdate);
};

/// The same through the hub, for the school that was picked last.
class HubLoginValidator : public LoginValidator {
 protected:
  Routine Request(Attempt& attempt) const override;
};

}  // namespace tarovin
