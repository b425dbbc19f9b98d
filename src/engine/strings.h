#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for texts, which are UTF-8 everywhere.
namespace tarovin {

/// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The text's code points, each as a text of its own: "maçã" has four.
std::vector<std::string> Characters(std::string_view text);

std::string ToUpper(const std::string& text);
std::string ToLower(const std::string& text);
std::string WithoutAccents(const std::string& text);
/// Whether a letter of any script is in it: a number or a sign such as "×" has none.
bool HasLetters(const std::string& text);

/// A decimal 32-bit integer, with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);
/// These two throw a `Fault` for a text that is not such a number.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace tarovin
