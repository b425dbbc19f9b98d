/*
 * Finds the running cameras, converts between world, viewport and screen positions, and sets up
 * canvas roots.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/roster.h"

namespace tarovin {

void Camera::OnCreate() { Roster<Camera>::Join(*this); }

Ref<Camera> Camera::Main() {
  for (Camera* camera : Roster<Camera>::Running()) {
    if (camera->Owner().tag == kMainTag) return camera;
  }
  return {};
}

std::vector<Camera*> Camera::All() {
  auto cameras = Roster<Camera>::Running();
  // Stable, so cameras of equal depth keep their roster order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

bool Camera::Shows(const std::string& layer) const {
  return !cullingMask ||
         std::find(cullingMask->begin(), cullingMask->end(), layer) != cullingMask->end();
}

Rect Camera::ScreenRect() const {
  // Flips y, since viewports count from the bottom and pixels from the top. Rounding each edge,
  // not the size, lets adjoining views meet on the same pixel.
  const auto toPixel = [screen = ScreenSize()](float x, float y) {
    return Vec2{std::round(x * screen.x), std::round((1 - y) * screen.y)};
  };
  return Rect::Between(toPixel(viewport.x, viewport.Max().y),
                       toPixel(viewport.Max().x, viewport.y));
}

Matrix Camera::WorldToScreen() const {
  const Rect view = ScreenRect();
  // A view 1080 pixels high with a size of 5 gives 108 pixels per unit.
  const float pixelsPerUnit = view.height / (2 * orthographicSize);
  // Read from the right: first the camera's position moves to the origin, then the world is
  // scaled, turned upside down and centered in the view.
  return Matrix::Place(view.Center(), {pixelsPerUnit, -pixelsPerUnit}) *
         Matrix::Place(-Owner().WorldPosition());
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  const Rect view = ScreenRect();
  return ScreenToWorld(view.Min() + view.Size() * Vec2{point.x, 1 - point.y});
}

Object& MakeCanvas(Object& root) {
  root.scale = Vec2{1, 1} / kReferencePixelsPerUnit;
  root.size = kReferenceSize;
  root.Add<Canvas>();
  return root;
}

Vec2 ScreenSize() { return Platform().painter.ScreenSize(); }

}  // namespace tarovin
