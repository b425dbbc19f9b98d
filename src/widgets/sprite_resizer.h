#pragma once

#include <algorithm>

#include "core/roles/template_roles.h"
#include "engine/image.h"

namespace tarovin {

/// Scales a content picture so that its longer side is as long as a reference is wide. The two
/// should lie in spaces of the same scale, as a tile's picture and its reference do.
class SpriteResizer final : public IResize<Ref<Image>, Ref<Object>> {
 public:
  /// `u` is measured by its renderer, or by its rectangle when it has none.
  void Resize(Ref<Image> t, Ref<Object> u) override {
    if (!t || !u || !t->sprite) return;
    const auto reference = u->Get<Renderer>();
    const float width = u->scale.x * (reference ? reference->LocalBounds() : u->LocalRect()).width;
    const Rect picture = t->LocalBounds();
    t->Owner().scale = Vec2{width, width} / std::max(picture.width, picture.height);
  }
};

}  // namespace tarovin
