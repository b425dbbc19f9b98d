#pragma once

#include "engine/object.h"

namespace tarovin::Velko_GM {

/// Slides `object` by `distance` along the axis 'x' or 'y', at `rate` a second of game time.
Routine _moveObject(Ref<Object> object, float distance, float rate, char axis);

}  // namespace tarovin::Velko_GM
