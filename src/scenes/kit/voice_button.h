#pragma once

#include <string>

#include "scenes/kit/basics.h"

namespace tarovin::kit {

/// The button that reads the screen's help aloud. It is out of sight while speech is off.
Object& VoiceButton(Object& parent, const std::string& name, Vec2 at, const Palette& palette);

}  // namespace tarovin::kit
