/*
 * Turns a signed distance along one axis into a target position and leaves the movement to
 * `MovePositionTowards`.
 */
#include "framework/activity/slide.h"

#include "core/transform_extender.h"
#include "engine/fault.h"

namespace tarovin::Velko_GM {

Routine _moveObject(Ref<Object> object, float distance, float rate, char axis) {
  if (axis != 'x' && axis != 'y') throw Fault("there is no axis '{}' to slide along", axis);
  // The target is relative to the position at the start: -200 along 'y' from 50 aims at -150.
  const Vec2 way = axis == 'x' ? Vec2{distance, 0} : Vec2{0, distance};
  co_await TransformExtender::MovePositionTowards(object, object->position + way, rate);
}

}  // namespace tarovin::Velko_GM
