/*
 * Lists what a camera shows, with the place on the screen, opacity, depth and clip that each
 * component gets from its ancestors. The walk goes down from the roots in tree order, and the
 * callers then sort by depth. Their sorts must be stable, because tree order decides between
 * equals.
 */
#include "engine/placement.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/renderer.h"

namespace tarovin {

/// Collects the running components of one kind from the objects that a camera sees, in tree order.
struct TreeWalk {
  template <class T>
  static std::vector<Placement<T>> Collect(const Camera& camera, T* (Component::*as)()) {
    std::vector<Placement<T>> found;
    const Placement<T> view{nullptr, camera.WorldToScreen(), camera.ScreenRect()};
    for (const auto& root : Engine::Current().world.Roots()) {
      const auto canvas = root->Get<Canvas>();
      // A canvas tied to another camera is left out with its whole tree; one without a camera is
      // seen by all of them.
      if (canvas && canvas->worldCamera && canvas->worldCamera.Pointer() != &camera) continue;
      Descend(*root, view, camera, as, found);
    }
    return found;
  }

  // `place` is taken by value, so what one child multiplies or adds does not reach its siblings.
  // Depths of 2 and 3 down a branch give 5.
  template <class T>
  static void Descend(const Object& object, Placement<T> place, const Camera& camera,
                      T* (Component::*as)(), std::vector<Placement<T>>& found) {
    if (!object.active_ || object.opacity <= 0 || object.scale.x * object.scale.y == 0) return;
    place.toScreen = place.toScreen * object.ToParent();
    place.opacity *= object.opacity;
    place.depth += object.depth;

    // The layer hides just this object's own components; its children are still visited, as they
    // may be on another layer.
    if (camera.Shows(object.layer)) {
      for (const auto& component : object.components_) {
        place.component = component->IsRunning() ? (*component.*as)() : nullptr;
        if (place.component) found.push_back(place);
      }
    }
    if (object.clips) {
      // Comes after the object's own components were added, so that it cuts off descendants only.
      place.clip = place.clip.Intersection(place.toScreen.Bounds(object.LocalRect()));
    }
    for (const auto& child : object.children_) Descend(*child, place, camera, as, found);
  }
};

std::vector<Placement<Renderer>> PlaceRenderers(const Camera& camera) {
  auto placed = TreeWalk::Collect(camera, &Component::AsRenderer);
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.component->SortsBelow(*b.component);
  });
  return placed;
}

std::vector<Placement<Pressable>> PlacePressables() {
  std::vector<Placement<Pressable>> all;
  for (const Camera* camera : Camera::All()) {
    auto placed = TreeWalk::Collect(*camera, &Component::AsPressable);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.depth < b.depth; });
    // Sorted for each camera apart, so depth never moves a component past those of another camera.
    all.insert(all.end(), placed.begin(), placed.end());
  }
  return all;
}

}  // namespace tarovin
