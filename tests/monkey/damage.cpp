/*
 * Turns a sound text into named damages, each with a function that makes the spoiled text when
 * called. Four of them fit any text. If the text parses as JSON, Collect gathers its paths, Bites
 * rules out the harms that would change nothing on a path, and Apply later harms a fresh copy of
 * the document. For a token the list is made from its claims, and each result is put back between
 * the other parts.
 */
#include "monkey/damage.h"

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/services.h"
#include "engine/strings.h"
#include "session/token.h"

namespace tarovin {
namespace {

using nlohmann::json;
/// The keys from the root to a field; `kEvery` stands for the elements of a list.
using Path = std::vector<std::string>;
using Harm = void (*)(json& value);

constexpr const char* kEvery = "*";
constexpr std::size_t kLongList = 60;
constexpr std::size_t kLongText = 3000;

/// Between two characters, so that it can still travel inside JSON.
std::string FirstHalf(const std::string& text) {
  // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves left to where one
  // starts; half a character would make json::dump throw. "ãb" has 3 bytes, so end goes from 1 to
  // 0 and nothing is left.
  std::size_t end = text.size() / 2;
  while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void Retype(json& value) { value = value.is_string() ? json(7) : json("sete"); }

void Empty(json& value) { value.clear(); }

void Oversize(json& value) {
  if (value.is_number()) value = INT_MAX;
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (TryParseInt(text)) {
      text = std::to_string(INT_MAX);
    } else {
      // The piece is copied first because text grows in the loop, and the added letter keeps it
      // from being empty, which would never end. "ab" gives a piece of 4 bytes and ends at 3002.
      for (const std::string piece = text + "ã"; text.size() < kLongText;) text += piece;
    }
  }
  if (value.is_array() && !value.empty()) {
    // Index i trails the growing end, so the elements repeat in order: [a, b] becomes a, b, a, b
    // and so on up to 60.
    for (std::size_t i = 0; value.size() < kLongList; ++i) value.push_back(json(value[i]));
  }
}

/// A list loses its last element, and a number, also one in a text, turns negative.
void Shrink(json& value) {
  if (value.is_array() && !value.empty()) value.erase(value.size() - 1);
  if (value.is_number()) value = -1;
  if (value.is_string() && TryParseInt(value.get<std::string>())) value = "-1";
}

struct Kind {
  const char* name;
  Harm harm;  ///< Null: the field is taken out.
};

constexpr Kind kKinds[] = {{"dropped", nullptr},
                           {"retyped", Retype},
                           {"emptied", Empty},
                           {"oversized", Oversize},
                           {"shrunk", Shrink}};

void Collect(const json& value, const Path& path, std::set<Path>& paths) {
  if (!value.is_structured()) return;
  for (const auto& item : value.items()) {
    Path below = path;
    below.push_back(value.is_array() ? kEvery : item.key());
    paths.insert(below);
    Collect(item.value(), below, paths);
  }
}

void Apply(json& value, const Path& path, std::size_t depth, Harm harm) {
  if (depth == path.size()) return harm ? harm(value) : void(value = nullptr);
  const std::string& key = path[depth];
  if (value.is_array()) {
    for (json& element : value) Apply(element, path, depth + 1, harm);
  } else if (value.contains(key)) {
    // Erasing needs a key. Dropping the root or the elements of a list goes on to the full depth
    // instead, which makes them null and keeps the list's length.
    const bool drops = !harm && depth + 1 == path.size();
    drops ? void(value.erase(key)) : Apply(value[key], path, depth + 1, harm);
  }
}

/// Whether `harm` changes any value on `path`.
bool Bites(const json& value, const Path& path, std::size_t depth, Harm harm) {
  if (depth == path.size()) {
    // Tried on a copy, with an empty path so that Apply acts on the value itself. An already empty
    // list thus gets no "emptied" case.
    json harmed = value;
    Apply(harmed, {}, 0, harm);
    return harmed != value;
  }
  if (!value.is_array()) {
    return value.contains(path[depth]) && Bites(value.at(path[depth]), path, depth + 1, harm);
  }
  return std::any_of(value.begin(), value.end(),
                     [&](const json& element) { return Bites(element, path, depth + 1, harm); });
}

}  // namespace

std::vector<Damage> DamagesOf(const std::string& text) {
  std::vector<Damage> damages{
      {"emptied", [] { return ""; }},
      {"cut short", [text] { return FirstHalf(text); }},
      {"a web page", [] { return "<html>Sign in to this network</html>"; }},
      {"nested deeply", [] { return std::string(5000, '[') + std::string(5000, ']'); }}};

  const auto sound =
      std::make_shared<const json>(json::parse(text, nullptr, /*allow_exceptions=*/false));
  if (sound->is_discarded()) return damages;

  // The empty path stands for the whole document. The order of the set and of kKinds makes equal
  // texts give equal lists, on which the numbering of cases rests.
  std::set<Path> paths{Path()};
  Collect(*sound, {}, paths);
  for (const Path& path : paths) {
    for (const Kind& kind : kKinds) {
      if (!Bites(*sound, path, 0, kind.harm)) continue;
      damages.push_back({"/" + Join(path, "/") + " " + kind.name, [sound, path, kind] {
                           json damaged = *sound;
                           Apply(damaged, path, 0, kind.harm);
                           return damaged.dump();
                         }});
    }
  }
  return damages;
}

std::vector<Damage> DamagesOfClaims(const std::string& token) {
  std::vector<Damage> damages = DamagesOf(MiddlePart(token));
  for (Damage& damage : damages) {
    damage.name = "claims " + damage.name;
    // The old function is copied into the new one before the assignment replaces it.
    damage.text = [token, claims = damage.text] {
      auto parts = Split(token, '.');
      parts.at(1) = Replace(Platform().cipher.ToBase64(claims()), "=", "");
      return Join(parts, ".");
    };
  }
  return damages;
}

}  // namespace tarovin
