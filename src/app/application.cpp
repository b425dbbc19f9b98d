/*
 * Reads the configuration and connects the app to the running engine. StartApp needs an engine to
 * exist, and it stores the configuration and registers the screens before it asks for the start
 * scene.
 */
#include "app/application.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "framework/activity/loader.h"

namespace tarovin {

Configuration ParseConfiguration(const std::string& json) {
  // Broken JSON gives a discarded value instead of an exception, so it fails the same check as a
  // list or a number.
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) throw Fault("The configuration is not a JSON object.");

  const auto optional = [&](const char* key) -> std::string {
    // A missing key counts as an empty text, but an explicit null is refused.
    const auto value = document.value(key, nlohmann::json(""));
    if (!value.is_string()) throw Fault("\"{}\" in the configuration is not a text.", key);
    return value;
  };
  const auto required = [&](const char* key) {
    std::string value = optional(key);
    if (value.empty()) throw Fault("The configuration lacks \"{}\".", key);
    return value;
  };
  return {required("api"),        required("blob"), required("hubTenants"),
          required("passPhrase"), required("salt"), optional("androidStore"),
          optional("iOSStore")};
}

void StartApp(Configuration configuration, Entry entry) {
  Configuration::Current() = std::move(configuration);
  Engine::Current().faultHandler = [](const std::string&) { HandleFault(); };
  RegisterScreens(entry);
  Scenes().Load(kStartScene);
}

}  // namespace tarovin
