#pragma once

#include <string>

#include "engine/fault.h"
#include "engine/strings.h"

// What a pupil types is counted and cut in characters, so an accented letter is one like any other.
namespace tarovin::TypedText {

/// Ends the text that the cursor keyboard is writing in.
inline constexpr const char* kCursor = "_";

inline int Length(const std::string& text) { return Count(Characters(text)); }

inline std::string WithoutLast(std::string text) {
  if (!text.empty()) text.resize(text.size() - Characters(text).back().size());
  return text;
}

inline std::string WithoutCursor(const std::string& text) {
  return text.ends_with(kCursor) ? WithoutLast(text) : text;
}

}  // namespace tarovin::TypedText
