#include "widgets/screen_fitting.h"

#include "engine/scene.h"

namespace tarovin {

void CameraAspectRatio::OnUpdate() {
  if (std::exchange(lastScreenSize_, ScreenSize()) != ScreenSize()) ChangeAspectRatio();
}

void CameraAspectRatio::ChangeAspectRatio() {
  Camera& camera = *Owner().Get<Camera>();
  if (!camerasRectOriginais_) camerasRectOriginais_ = camera.viewport;

  const Vec2 screen = ScreenSize();
  const float widening = screen.x / screen.y / (kReferenceSize.x / kReferenceSize.y);
  const Vec2 share = widening < 1 ? Vec2{1, widening} : Vec2{1 / widening, 1};
  camera.viewport = Matrix::Place((Vec2{1, 1} - share) / 2, share).Bounds(*camerasRectOriginais_);
}

void AssignMainCameraToCanvas::OnSceneLoaded() {
  Owner().Get<Canvas>()->worldCamera = Camera::Main();
}

void AssignMainCameraToCanvas::OnEnable() {
  OnSceneLoaded();
  Scenes().sceneLoaded.Add(*this, [this](const std::string&, LoadSceneMode) { OnSceneLoaded(); });
}

void AssignMainCameraToCanvas::OnDisable() { Scenes().sceneLoaded.Remove(*this); }

}  // namespace tarovin
