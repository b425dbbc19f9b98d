#pragma once

#include <string>

#include "engine/controls.h"
#include "engine/input_field.h"
#include "scenes/kit/basics.h"

namespace tarovin::kit {

/// Paints `object` as a raised key in the palette's deep color.
Box& KeyFace(Object& object, const Palette& palette, float radius);

/// A round key with an icon, which takes no presses yet: give it a collider or a `Button`.
Object& RoundKey(Object& parent, const std::string& name, const std::string& icon, Vec2 at,
                 float size, const Palette& palette);

/// Gives `object` an audio source and its clips: the click, or a narration and then the click.
void AddClick(Object& object, const std::string& narration = "");

/// A round button. Its child 0 is its icon, and it carries the click.
Button& IconButton(Object& parent, const std::string& name, const std::string& icon, Vec2 at,
                   const Palette& palette, float size = 124);

/// A button with the interface text `key`, which is its child 0, and an optional icon before it.
/// With an empty key the text is the caller's to write. It carries the click.
Button& TextButton(Object& parent, const std::string& name, const std::string& key, Vec2 at,
                   Vec2 size, const Palette& palette, const std::string& icon = "");

/// A line to type in, with an icon and the interface text `placeholderKey`.
InputField& Field(Object& parent, const std::string& name, const std::string& icon,
                  const std::string& placeholderKey, Vec2 at, Vec2 size);

/// A box to tick, with the interface text `key` beside it.
Toggle& CheckBox(Object& parent, const std::string& name, const std::string& key, Vec2 at,
                 Vec2 size);

struct PopupParts {
  /// Hidden to begin with. While it is shown it dims the screen and takes every press.
  Object& root;
  Object& panel;
};

/// A modal popup whose panel springs open, also while game time stands still.
PopupParts Popup(Object& parent, const std::string& name, Vec2 size, const Palette& palette);

}  // namespace tarovin::kit
