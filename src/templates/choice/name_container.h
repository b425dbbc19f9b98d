#pragma once

#include <string>

#include "engine/component.h"

namespace tarovin {

/// What to say for the picture on its object.
struct NameContainer : Component {
  std::string nameObj;
};

}  // namespace tarovin
