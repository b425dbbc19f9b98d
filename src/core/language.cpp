/*
 * Keeps the stored language to one of two codes and serves texts by key from tables parsed out of
 * the content bundle's JSON, with a failed load reported in the log instead of thrown.
 */
#include "core/language.h"

#include <nlohmann/json.hpp>

namespace tarovin {

std::string LanguageCode::Get() {
  std::string code = Settings().GetString("Language");
  if (code == kPortuguese || code == kEnglish) return code;
  Settings().SetString("Language", kPortuguese);
  return kPortuguese;
}

template <class Key>
void TextTable<Key>::Load(const TextAsset& asset, const char* logTag) {
  try {
    if (!asset) throw Fault("the content bundle lacks the table");
    std::map<Key, std::string> texts;
    for (auto& entry : nlohmann::json::parse(*asset).get<std::map<std::string, std::string>>()) {
      // JSON keys are strings, so a table by number converts each one; an exception here abandons
      // the whole load.
      if constexpr (std::is_same_v<Key, int>) {
        texts[ParseInt(entry.first)] = std::move(entry.second);
      } else {
        texts[entry.first] = std::move(entry.second);
      }
    }
    // Replaced only after every entry has been converted, so a failure halfway leaves the old
    // texts complete.
    texts_ = std::move(texts);
  } catch (const std::exception& failure) {
    LogInfo("Exception {} : {}: {}", logTag, TypeName(typeid(failure)), failure.what());
    LogInfo("Exception Message {} : {}", logTag, failure.what());
  }
}

template <class Key>
std::string TextTable<Key>::Value(const Key& key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? "####" : found->second;
}

// The member bodies are visible only here, so a further key type needs its own line or fails to
// link.
template class TextTable<std::string>;
template class TextTable<int>;

// Padding does not make a placeholder real: " Texto de Ajuda " gives false.
bool HelpContentHolder::IsRealHelp(const std::string& text) {
  return !text.empty() && Trim(text) != "Texto de Ajuda" && Trim(text) != "[ENG]Texto de Ajuda";
}

}  // namespace tarovin
