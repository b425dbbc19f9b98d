/*
 * Draws pictures and rounded boxes into their object's rectangle, working out the geometry here
 * and leaving the painting to the brush.
 */
#include "engine/image.h"

namespace tarovin {

Rect Image::LocalBounds() const {
  const Object& object = Owner();
  if (object.size == Vec2{})
    return Rect::Between({}, sprite.Size()).Moved(-(object.pivot * sprite.Size()));
  if (stretch || !sprite) return object.LocalRect();
  // The smaller ratio lets the whole picture fit: 200 by 100 in a square of 100 gives 0.5, so 100
  // by 50, centered.
  const float fit = std::min(object.size.x / sprite.pixels.x, object.size.y / sprite.pixels.y);
  return Rect::Around(object.LocalRect().Center(), sprite.pixels * fit);
}

void Image::Draw(const Brush& brush) const {
  if (!sprite) return;
  const Color tint = flatColor.value_or(kWhite) * color;
  brush.Picture({sprite.path, tint, flatColor.has_value(), gray}, LocalBounds(), tint.a);
}

void Box::Draw(const Brush& brush) const {
  // Drawn in a space that is stretched evenly, with the difference moved into the rectangle.
  const Vec2 stretch = brush.Stretch();
  // With a stretch of 2 by 1 the ratio is 2: the space is halved in x and the rectangle doubled,
  // which covers the same pixels but keeps the corners circular. Tiny differences count as none.
  const float ratio = stretch.x / stretch.y;
  const float widening = std::abs(ratio - 1) < 1e-3f ? 1 : ratio;
  const Brush even = brush.Within(Matrix::Place({}, {1 / widening, 1}));
  const Rect rect = Matrix::Place({}, {widening, 1}).Bounds(LocalBounds());
  const float corner = std::min({radius, rect.width / 2, rect.height / 2});

  // The lip goes first, so that the body covers all but its lower edge.
  if (lipHeight > 0) even.Box({corner, lip * color, lip * color}, rect.Moved({0, -lipHeight}));
  even.Box({corner, fill * color, fillBottom.value_or(fill) * color, borderWidth, border * color},
           rect);
}

}  // namespace tarovin
