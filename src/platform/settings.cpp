/*
 * Reads the stored values once, on construction, and afterwards works on the map in memory.
 * Setting or deleting marks the map as changed when it really differs, and `Save` writes the whole
 * map only then. `files_` and `host_` are references that the destructor still uses, so both
 * services must outlive the settings.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/host.h"

namespace tarovin::platform {
namespace {

constexpr const char* kFile = "settings.json";
constexpr const char* kDamagedFile = "settings.damaged.json";

}  // namespace

Settings::Settings(Files& files, Host& host) : files_(files), host_(host) {
  const auto text = files_.Read(kFile);
  if (!text) return;

  const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Text that can't be parsed gives a discarded value, which is no object either, so broken syntax
  // and a valid "[1]" are both set aside.
  if (!stored.is_object()) {
    host_.Log(LogLevel::Warning, "The settings file is damaged and was set aside.");
    files_.Write(kDamagedFile, *text);
    files_.Remove(kFile);
    return;
  }
  // Fractions, booleans, nulls and nested values are passed over, and so vanish from the file at
  // the next save.
  for (const auto& item : stored.items()) {
    if (item.value().is_number_integer()) values_[item.key()] = item.value().get<int>();
    if (item.value().is_string()) values_[item.key()] = item.value().get<std::string>();
  }
}

Settings::~Settings() { Save(); }

int Settings::GetInt(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  const auto* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : fallback;
}

void Settings::Set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  // The comparison includes the kind: replacing the number 1 with the text "1" is a change.
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Settings::Delete(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Settings::Save() {
  if (!changed_) return;
  changed_ = false;

  // Starts as an object so that an empty map is written as "{}". A default value would be written
  // as "null", which the constructor treats as damaged.
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  }
  // Ill-formed UTF-8 would make `dump` throw by default, and an exception leaving the destructor
  // would end the program.
  const auto text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!files_.Write(kFile, text)) host_.Log(LogLevel::Warning, "The settings could not be saved.");
}

}  // namespace tarovin::platform
