#include "core/transform_extender.h"

#include "engine/services.h"

namespace tarovin {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr double kPressSeconds = 0.1;

/// Holds an object shrunk for as long as it lives, so that a press whose routine is cut short (its
/// button hides, say) does not leave the button small for good.
class Squeeze {
 public:
  explicit Squeeze(Ref<Object> object) : object_(std::move(object)) {
    object_->scale *= kPressedScale;
  }
  Squeeze(const Squeeze&) = delete;
  ~Squeeze() {
    if (object_) object_->scale /= kPressedScale;
  }

 private:
  Ref<Object> object_;
};

Routine Approach(Ref<Object> object, Vec2 Object::*property, Vec2 target, float rate) {
  Vec2 current = (*object).*property;
  while (object && current != target) {
    current = (*object).*property = MoveTowards(current, target, rate * Clock().delta);
    co_await NextFrame();
  }
}

}  // namespace

Routine TransformExtender::PressAnimation(Ref<Object> transform, bool realTime) {
  const Squeeze squeeze(transform);
  co_await (realTime ? RealSeconds(kPressSeconds) : Seconds(kPressSeconds));
}

Routine TransformExtender::MovePositionTowards(Ref<Object> transform, Vec2 target, float rate) {
  return Approach(transform, &Object::position, target, rate);
}

Routine TransformExtender::MoveScaleTowards(Ref<Object> transform, Vec2 target, float rate) {
  return Approach(transform, &Object::scale, target, rate);
}

}  // namespace tarovin
