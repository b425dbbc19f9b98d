#pragma once

#include <string>

#include "app/application.h"
#include "server/demo_server.h"
#include "support/scene_test.h"

namespace tarovin {

/// The whole app against a demo server of its own, with the shipped content and seed.
class AppTest : public SceneTest {
 protected:
  /// Starts the app anew in `language`. The server keeps what it knows, and so does the app when
  /// `options` names a data folder.
  void Launch(const std::string& language = "ptbr", platform::HeadlessOptions options = {},
              Entry entry = Entry::Login);

  /// Goes from the start screen through the direct login to the screen after it.
  void LogIn(const std::string& user);

  /// `Launch` and `LogIn`.
  void Enter(const std::string& user, const std::string& language = "ptbr");

  Configuration ConfigurationForServer() const;

  server::DemoServer server{ShippedServerOptions()};

 private:
  static server::Options ShippedServerOptions();
};

}  // namespace tarovin
