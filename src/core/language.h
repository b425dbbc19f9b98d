#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace tarovin {

/// The interface language, which the stored setting "Language" holds.
struct LanguageCode {
  static constexpr const char* kPortuguese = "ptbr";
  static constexpr const char* kEnglish = "en";

  /// One of the two codes. Anything else that is stored is replaced by Portuguese.
  static std::string Get();
  static bool IsPortuguese() { return Get() == kPortuguese; }
};

/// A named text of the content bundle, or nothing when the bundle lacks it.
using TextAsset = std::optional<std::string>;

/// A table of texts in the current language.
template <class Key>
class TextTable {
 public:
  /// Replaces the table by the JSON object in `asset`. One that cannot be read leaves the table as
  /// it was, and two log lines under `logTag`.
  void Load(const TextAsset& asset, const char* logTag);
  /// "####" for a missing key.
  std::string Value(const Key& key) const;

 private:
  std::map<Key, std::string> texts_;
};

/// The base of the tables' holders, which come into being on first use and are never destroyed.
template <class T, class Key>
class ContentHolder : public Singleton<T> {
 protected:
  void OnCreate() override { this->Owner().KeepThroughLoads(); }

  TextTable<Key> table_;
};

struct ILanguageHolder {
  virtual ~ILanguageHolder() = default;
  virtual void Setup(const TextAsset& text_) = 0;
  virtual std::string GetValue(const std::string& key_) const = 0;
};

template <class T>
class LanguageHolder : public ContentHolder<T, std::string>, public ILanguageHolder {
 public:
  void Setup(const TextAsset& text_) override { this->table_.Load(text_, "SetNewLanguage"); }
  std::string GetValue(const std::string& key_) const override { return this->table_.Value(key_); }
};

template <class T, class Key>
class MessageHolder : public ContentHolder<T, Key> {
 public:
  void Setup(const TextAsset& asset) { this->table_.Load(asset, "SetupErrorMessages"); }
  std::string GetValue(const Key& key) const { return this->table_.Value(key); }
};

/// The interface's texts, mostly by the name of the object that shows them.
class InterfaceContentHolder : public LanguageHolder<InterfaceContentHolder> {};

/// The screens' help texts, by scene name.
class HelpContentHolder : public LanguageHolder<HelpContentHolder> {
 public:
  /// False for an empty text and for the tables' placeholders.
  static bool IsRealHelp(const std::string& text);
};

class ErrorMessagesContentHolder : public MessageHolder<ErrorMessagesContentHolder, std::string> {};

/// By activity number.
class ActivityNamesContentHolder : public MessageHolder<ActivityNamesContentHolder, int> {};

}  // namespace tarovin
