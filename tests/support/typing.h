#pragma once

#include <string>

#include "driver/driver.h"
#include "engine/scene.h"

namespace tarovin {

/// The key of the on-screen keyboard that stands for `character`; "<" is backspace.
inline Object& KeyFor(const std::string& character) {
  if (character == " ") return *Find("SpaceKey");
  if (character == "<") return *Find("BackspaceKey");
  for (Object& key : Find("Keyboard")->Children()) {
    const Ref<Object> letter = key.FindChild("Letra");
    if (letter && letter->Get<Text>()->text == character) return key;
  }
  throw Fault("the keyboard has no \"{}\"", character);
}

/// Taps one key for each character of `keys`.
inline void TypeOnScreen(Driver& app, const std::string& keys) {
  for (const std::string& character : Characters(keys)) {
    app.Tap(Driver::ScreenPointOf(KeyFor(character)));
  }
}

}  // namespace tarovin
