#pragma once

#include <string>

#include "engine/fault.h"
#include "engine/strings.h"

namespace tarovin {

/// A text of the content in the form "first/second". What follows a second separator is dropped.
struct CompoundText {
  std::string first;
  std::string second;

  /// A text without the separator is both parts.
  static CompoundText Of(const std::string& text, char separator = '/') {
    const auto parts = Split(text, separator);
    return {parts[0], parts[parts.size() > 1 ? 1 : 0]};
  }

  /// A text without the separator is a `Fault`.
  static CompoundText OfTwo(const std::string& text, char separator = '/') {
    if (text.find(separator) == std::string::npos) {
      throw Fault("\"{}\" should be two texts with \"{}\" between them", text, separator);
    }
    return Of(text, separator);
  }
};

}  // namespace tarovin
