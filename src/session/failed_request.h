#pragma once

#include "engine/object.h"

namespace tarovin {

/// The one place where a user who is logged in learns that the backend failed: a popup whose only
/// way out is back to "Login". The first handler is kept through scene loads. It works while game
/// time stands still.
class FailedRequestHandler : public Component {
 public:
  Ref<Object> popup;

  void CallFailedRequestPopup();
  /// For the popup's button, which passes itself.
  void ReturnToLogin(Ref<Object> button);
  bool IsReturningToLogin() const { return returningToLogin_; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Routine CallLogin(Ref<Object> button);

  bool returningToLogin_ = false;
};

/// Calls the app's handler. Throws a `Fault` when there is none.
void ShowFailedRequest();

/// Deletes the token and whatever the logins remembered, except the school's name.
void ForgetCredentials();

}  // namespace tarovin
