#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/resources.h"

namespace tarovin {

/// The clips of a button. The other components of its object play them on the object's audio
/// source.
struct CarrySounds : Component {
  std::vector<AudioClip> voices;
};

/// Plays that clip of `object`, and tells whether it has one and a source to play it on.
bool PlayCarriedSound(const Object& object, int index);

/// The same for the click of a button, which the sound switch silences.
bool PlayClick(const Object& object, int index = 0);

/// How long a button that has played a clip waits before it leaves the screen.
inline constexpr float kClipDelay = 0.45f;

}  // namespace tarovin
