#pragma once

#include <map>
#include <string>
#include <variant>

namespace tarovin::platform {

class Files;
class Host;

/// Integers and texts by key, kept between runs in one file of the data folder. Changes reach the
/// file when `Save` is called, and at the latest when the settings are destroyed.
class Settings {
 public:
  /// A damaged file is set aside, with a warning, and the settings start empty.
  Settings(Files& files, Host& host);
  Settings(const Settings&) = delete;
  ~Settings();

  bool Has(const std::string& key) const { return values_.contains(key); }
  /// A key that is missing, or holds the other kind of value, gives `fallback`.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Delete(const std::string& key);

  /// Writes the file if anything changed.
  void Save();

 private:
  using Value = std::variant<int, std::string>;

  void Set(const std::string& key, Value value);

  Files& files_;
  Host& host_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace tarovin::platform
