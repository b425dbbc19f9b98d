#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Small operations on texts and lists.
namespace tarovin::Velko_GM {

/// The alphabet without W and Y.
inline constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVXZ";
std::string getRandomLetter();

std::string ReverseString(const std::string& text);
int countCharacterString(const std::string& text, const std::string& character);
/// The texts that are not empty.
std::vector<std::string> removeSpaceString(std::vector<std::string> texts);

/// The digits of a Portuguese number word, "+" for "e", and an empty text for any other word.
std::string numberByName(const std::string& text);

/// The words of `text` with all spaces doubled until the line is at least `width` characters long,
/// and a line feed. A single word stays as it is.
std::string justifyString(const std::string& text, int width);

/// "1, 2, 3;"
template <class List>
std::string debugArray(const List& list) {
  return std::empty(list) ? "" : fmt::format("{};", fmt::join(list, ", "));
}

/// Adds each key with its value, unless the two lists differ in length.
template <class X, class Y>
std::map<X, Y>& createDictionary(std::map<X, Y>& map, const std::vector<X>& keys,
                                 const std::vector<Y>& values) {
  if (keys.size() != values.size()) return map;
  for (std::size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], values[i]);
  return map;
}

}  // namespace tarovin::Velko_GM
