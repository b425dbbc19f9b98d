#pragma once

#include <functional>
#include <string>

#include "core/configuration.h"
#include "core/language.h"
#include "scenes/kit/alerts.h"
#include "scenes/kit/persistent.h"
#include "session/server_requester.h"
#include "support/scene_test.h"

namespace tarovin {

/// The objects that last for the whole run, with a backend that says what a test tells it to.
class ScriptedBackendTest : public SceneTest {
 protected:
  static constexpr const char* kDefaultMessage = "Something failed";

  ScriptedBackendTest() {
    Configuration::Current() = {"https://api.test/v1/", "https://blob.test/",
                                "https://hub.test/tenants", "pass phrase", "salt"};
    app->platform.intercept = [this](const platform::HttpRequest&) { return reply; };
    Scenes().Register("Login", [](SceneBuilder& scene) { kit::Screen(scene, "Menu"); });
    Show([](SceneBuilder& scene) {
      kit::Screen(scene, "Menu");
      kit::AddMask(scene);
      kit::AddDataHolder(scene);
      kit::AddAlerts(scene);
    });
    app->Wait(0.5);
    requester = Find("DataHolder")->Add<ServerRequester>();
    ErrorMessagesContentHolder::Instance().Setup(
        fmt::format(R"({{"defaultMessage": "{}"}})", kDefaultMessage));
  }

  /// Runs `call` to its end against that reply.
  void Answer(Routine call, int status, std::string body = "") {
    reply = {status, std::move(body), status == 0 || status >= 400 ? "cause" : ""};
    const Ref<Strand> running = requester->Launch(std::move(call));
    app->WaitFor("the call's end", [&] { return !running; });
  }

  const platform::HttpRequest& LastRequest() const { return app->platform.requests.back(); }

  platform::HttpReply reply;
  Ref<ServerRequester> requester;
};

/// A token whose middle part is `json`.
inline std::string TokenOf(const std::string& json) {
  const std::string base64 = Platform().cipher.ToBase64(json);
  return "head." + Replace(Replace(Replace(base64, "=", ""), "/", "_"), "+", "-") + ".signature";
}

}  // namespace tarovin
