#pragma once

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/services.h"

namespace tarovin {

/// Keeps its object through scene loads.
class NaoDestruir : public Component {
 protected:
  void OnCreate() override { Owner().KeepThroughLoads(); }
};

/// Turns a loading icon clockwise, in game time.
class GiraLoader : public Component {
 public:
  Ref<Object> loadGif;

 protected:
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = 480;
    loadGif->rotation = std::fmod(loadGif->rotation - kDegreesPerSecond * Clock().delta, 360.0f);
  }
};

/// Slides its object sideways, no further than it must, so that the whole of it stays on the
/// stage's width, `margin` from its edges, while its middle is on the stage.
class KeepOnStage : public Component {
 public:
  float margin = 24;

 protected:
  void OnStart() override { home_ = Owner().position.x; }
  void OnLateUpdate() override {
    Object& object = Owner();
    object.position.x = home_;
    const Rect bounds = object.ToWorld().Bounds(object.LocalRect());
    const float middle = Camera::Main()->Owner().WorldPosition().x;
    const float reach = (kReferenceSize.x / 2 - margin) / kReferencePixelsPerUnit;
    const float shift =
        std::max(middle - reach - bounds.x, 0.0f) + std::min(middle + reach - bounds.Max().x, 0.0f);
    const bool seen =
        std::abs(bounds.Center().x - middle) < kReferenceSize.x / 2 / kReferencePixelsPerUnit;
    if (seen && shift != 0) object.SetWorldPosition(object.WorldPosition() + Vec2{shift, 0});
  }

 private:
  float home_ = 0;
};

}  // namespace tarovin
