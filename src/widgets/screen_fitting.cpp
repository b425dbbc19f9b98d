/*
 * Fits a view of fixed shape into the middle of the screen, while a second camera covers the whole
 * screen at the same scale.
 */
#include "widgets/screen_fitting.h"

#include "engine/scene.h"

namespace tarovin {

void CameraAspectRatio::OnUpdate() {
  if (std::exchange(lastScreenSize_, ScreenSize()) != ScreenSize()) ChangeAspectRatio();
}

void CameraAspectRatio::ChangeAspectRatio() {
  Camera& camera = *Owner().Get<Camera>();
  // Kept from the first call, so that each later one starts from the original viewport and not
  // from one already shrunk.
  if (!camerasRectOriginais_) camerasRectOriginais_ = camera.viewport;

  const Vec2 screen = ScreenSize();
  const float widening = screen.x / screen.y / (kReferenceSize.x / kReferenceSize.y);
  // A 4:3 screen gives 0.75: the full width and three quarters of the height, with an eighth left
  // free above and below.
  const Vec2 share = widening < 1 ? Vec2{1, widening} : Vec2{1 / widening, 1};
  camera.viewport = Matrix::Place((Vec2{1, 1} - share) / 2, share).Bounds(*camerasRectOriginais_);
}

void DestroyMoldura::OnCreate() {
  const Vec2 screen = ScreenSize();
  // 1024 by 768 rounds to 133 and passes, but held upright it gives 75.
  const bool fourByThree = std::lround(screen.x / screen.y * 100) == 133;
  if (!fourByThree || !Platform().host.IsHandheld()) Owner().Destroy();
}

void ScreenBars::OnLateUpdate() {
  const Camera& main = *Camera::Main();
  Camera& bars = *Owner().Get<Camera>();
  bars.orthographicSize = main.orthographicSize * ScreenSize().y / main.ScreenRect().height;
  Owner().SetWorldPosition(main.Owner().WorldPosition());
}

void AssignMainCameraToCanvas::OnSceneLoaded() {
  Owner().Get<Canvas>()->worldCamera = Camera::Main();
}

void AssignMainCameraToCanvas::OnEnable() {
  // For the scene that is already up; the subscription hears only of later loads.
  OnSceneLoaded();
  Scenes().sceneLoaded.Add(*this, [this](const std::string&, LoadSceneMode) { OnSceneLoaded(); });
}

void AssignMainCameraToCanvas::OnDisable() { Scenes().sceneLoaded.Remove(*this); }

}  // namespace tarovin
