#include "support/app_test.h"

#include "driver/navigation.h"

namespace tarovin {

server::Options AppTest::ShippedServerOptions() {
  return {.seed = TAROVIN_SOURCE_DIR "/server/seed.json",
          .catalogue = TAROVIN_SOURCE_DIR "/content/catalogue.json",
          .bundle = TAROVIN_SOURCE_DIR "/build/content/content.vendle"};
}

Configuration AppTest::ConfigurationForServer() const {
  return {.api = server.Origin() + "/v1/",
          .blob = server.Origin() + "/blob/",
          .hubTenants = server.Origin() + "/prod/sso/v1/tenants",
          .passPhrase = "a pass phrase for tests",
          .salt = "a salt for tests"};
}

void AppTest::Launch(const std::string& language, platform::HeadlessOptions options, Entry entry) {
  Restart(std::move(options));
  if (!language.empty()) Settings().SetString("Language", language);
  StartApp(ConfigurationForServer(), entry);
}

void AppTest::LogIn(const std::string& user) { navigation::LogIn(*app, user, server.Password()); }

void AppTest::Enter(const std::string& user, const std::string& language) {
  Launch(language);
  LogIn(user);
}

}  // namespace tarovin
