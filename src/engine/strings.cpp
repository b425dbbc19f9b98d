/*
 * Cuts, joins and converts UTF-8 texts. Splitting, trimming and replacing work on bytes, while
 * case, accents and letters are left to the platform's Unicode service. ParseInt and ParseFloat
 * throw a Fault where TryParseInt returns nothing.
 */
#include "engine/strings.h"

#include <charconv>
#include <locale>
#include <sstream>

#include "engine/fault.h"
#include "engine/services.h"

namespace tarovin {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" by "aa" does not find its own
  // output again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx continue a code point: "ã" is C3 A3, and A3 joins the piece that
    // C3 began. A stray one at the very start still gets a piece of its own.
    const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continues || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

std::string ToUpper(const std::string& text) { return Platform().unicode.ToUpper(text); }
std::string ToLower(const std::string& text) { return Platform().unicode.ToLower(text); }
std::string WithoutAccents(const std::string& text) {
  return Platform().unicode.WithoutAccents(text);
}
bool HasLetters(const std::string& text) { return Platform().unicode.HasLetters(text); }

std::optional<int> TryParseInt(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails, instead of
  // passing as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  // Refuses numbers out of range, and also leftovers, as in "12a".
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

int ParseInt(std::string_view text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw Fault("\"{}\" is not a whole number", text);
}

float ParseFloat(std::string_view text) {
  std::istringstream stream(Trim(text));
  // The decimal sign is a point, whatever the global locale says.
  stream.imbue(std::locale::classic());
  float value = 0;
  if (!(stream >> value) || !stream.eof()) throw Fault("\"{}\" is not a number", text);
  return value;
}

}  // namespace tarovin
