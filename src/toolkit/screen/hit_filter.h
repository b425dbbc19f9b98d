#pragma once

#include "engine/camera.h"
#include "engine/physics.h"

namespace tarovin {

/// Lets the control on its object be pressed only where the object's collider covers the point.
class Collider2DRaycastFilter : public Component, public IHitFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screenPos) const override {
    return Owner().Get<Collider>()->OverlapPoint(EventCamera()->ScreenToWorld(screenPos));
  }

 private:
  Ref<Camera> EventCamera() const {
    Ref<Object> root = Owner();
    while (root->Parent()) root = root->Parent();
    const auto canvas = root->Get<Canvas>();
    return canvas && canvas->worldCamera ? canvas->worldCamera : Camera::Main();
  }
};

}  // namespace tarovin
