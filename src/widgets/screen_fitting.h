#pragma once

#include "engine/camera.h"

namespace tarovin {

/// Keeps the view of the camera on its object at 16:9, with bars on screens of other shapes.
class CameraAspectRatio : public Component {
 public:
  void ChangeAspectRatio();

 protected:
  void OnUpdate() override;

 private:
  std::optional<Rect> camerasRectOriginais_;
  Vec2 lastScreenSize_;
};

/// Removes a decorative frame, its object, except on 4:3 phones and tablets.
class DestroyMoldura : public Component {
 protected:
  void OnCreate() override;
};

/// A camera under the main one that fills the bars around its 16:9 view: with its `background`,
/// and with what its layers hold there, drawn at the main camera's scale.
class ScreenBars : public Component {
 protected:
  void OnLateUpdate() override;
};

/// Keeps the canvas on its object, which lives through scene loads, on each scene's main camera.
class AssignMainCameraToCanvas : public Component {
 public:
  void OnSceneLoaded();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarovin
