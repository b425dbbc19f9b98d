#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarovin {

/// One way to spoil a text.
struct Damage {
  std::string name;  ///< Such as "/Rounds/*/Missoes emptied".
  std::function<std::string()> text;
};

/// The text emptied, cut short and replaced by a web page. If it is JSON, also each of its fields
/// dropped, retyped, emptied and oversized. A field of a list's elements is damaged in all of them
/// at once, so that the damage is met whichever is drawn.
std::vector<Damage> DamagesOf(const std::string& text);

/// The same for the claims in the middle of a token, whose other parts stay.
std::vector<Damage> DamagesOfClaims(const std::string& token);

}  // namespace tarovin
