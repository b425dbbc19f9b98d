#pragma once

#include <algorithm>
#include <string>

#include "core/director.h"
#include "engine/input_field.h"
#include "support/app_test.h"

namespace tarovin {

/// The whole app, with the steps of the scene "Login" one by one.
class LoginFixture : public AppTest {
 protected:
  /// Presses `button` and waits until `control` can be pressed.
  void Go(const std::string& button, const std::string& control) {
    app->Tap(button);
    app->Step();
    app->WaitFor(control, [&] { return Director().IsPlaying() && app->CanTap(control); });
    app->Wait(0.3);
  }

  void OpenDirectForm() {
    app->Until("Login");
    Go("DirectLoginButton", "UsernameField");
  }

  void Fill(const std::string& user, const std::string& password) {
    app->Tap("UsernameField");
    app->Type(user);
    app->Tap("PasswordField");
    app->Type(password);
  }

  static std::string Field(const std::string& name) { return Require<InputField>(name)->GetText(); }

  /// Answers every request whose address contains `part` with `reply`.
  void Answer(const std::string& part, const platform::HttpReply& reply) {
    app->platform.intercept = [=](const platform::HttpRequest& request) {
      return Contains(request.url, part) ? std::optional(reply) : std::nullopt;
    };
  }

  int Requests(const std::string& part) const {
    const auto& sent = app->platform.requests;
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const auto& request) {
      return Contains(request.url, part);
    }));
  }

  /// The reply to a login, with a token of these claims. The server did not sign it.
  static platform::HttpReply TokenOf(const std::string& claims) {
    return {200, R"({"Token": "head.)" + Platform().cipher.ToBase64(claims) + R"(.signature"})"};
  }
};

}  // namespace tarovin
