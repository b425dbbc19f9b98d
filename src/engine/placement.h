#pragma once

#include <vector>

#include "engine/component.h"
#include "platform/geometry.h"

namespace tarovin {

/// Where a camera shows one component's object in this frame.
template <class T>
struct Placement {
  T* component = nullptr;
  Matrix toScreen;
  Rect clip;
  float opacity = 1;
  int depth = 0;
};

class Camera;

/// What `camera` sees, bottom first.
std::vector<Placement<Renderer>> PlaceRenderers(const Camera& camera);
/// What a press can meet in all the cameras' views, bottom first.
std::vector<Placement<Pressable>> PlacePressables();

}  // namespace tarovin
