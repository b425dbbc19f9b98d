#pragma once

#include "engine/object.h"

namespace tarovin {

/// Small movements that take several frames. Each ends early when its object is destroyed.
struct TransformExtender {
  /// The answer of every button and tile to a press: it shrinks to 90 % for 0.1 s. Overlapping
  /// presses add up and undo each other. In `realTime` it also runs while game time stands still.
  static Routine PressAnimation(Ref<Object> transform, bool realTime = false);

  /// Take the local position or scale straight to `target`, at `rate` a second of game time.
  static Routine MovePositionTowards(Ref<Object> transform, Vec2 target, float rate);
  static Routine MoveScaleTowards(Ref<Object> transform, Vec2 target, float rate);
};

}  // namespace tarovin
