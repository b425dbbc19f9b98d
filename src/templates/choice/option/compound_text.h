#pragma once

#include <string>

#include "engine/fault.h"
#include "engine/strings.h"

namespace tarovin::Game::ChooseOptions {

/// A text of the content in the form "first/second". What follows a second slash is dropped.
struct CompoundText {
  std::string first;
  std::string second;

  /// A text without a slash is both parts.
  static CompoundText Of(const std::string& text) {
    const auto parts = Split(text, '/');
    return {parts[0], parts[parts.size() > 1 ? 1 : 0]};
  }

  /// A text without a slash is a `Fault`.
  static CompoundText OfTwo(const std::string& text) {
    if (!Contains(text, "/")) throw Fault("\"{}\" should be two texts with a slash between", text);
    return Of(text);
  }
};

}  // namespace tarovin::Game::ChooseOptions
