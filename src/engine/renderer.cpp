/*
 * Turns what renderers draw, with y up, into marks whose own space has y down. `Paint` gives a
 * `Brush` the frame's clip, zoom and fill state and hands it to `Draw`; the brush's drawing calls
 * end in `Put`, which joins that state to the shape and drops marks that cannot be seen.
 */
#include "engine/renderer.h"

#include "engine/services.h"

namespace tarovin {
namespace {

constexpr Matrix kFlip{1, 0, 0, -1, 0, 0};

}  // namespace

Brush::Brush(std::vector<platform::Mark>& marks, const Placement<Renderer>& placement)
    : marks_(marks),
      toScreen_(placement.toScreen),
      clip_(placement.clip),
      opacity_(placement.opacity) {}

Brush Brush::Within(const Matrix& local) const {
  Brush inner = *this;
  inner.toScreen_ = toScreen_ * local;
  return inner;
}

void Brush::Put(decltype(platform::Mark::shape) shape, const Rect& rect, float alpha) const {
  // The flip is its own inverse, so applying it to both the rectangle and the matrix leaves the
  // mark where it was.
  platform::Mark mark{std::move(shape),
                      kFlip.Bounds(rect),
                      toScreen_ * kFlip,
                      clip_,
                      std::min(opacity_ * alpha, 1.0f),
                      zooming_,
                      coversScreen_};
  if (mark.opacity > 0 && !rect.Empty() && !mark.Bounds().Empty())
    marks_.push_back(std::move(mark));
}

void Brush::Picture(platform::PictureMark picture, const Rect& rect, float alpha) const {
  picture.tint.a = 1;
  Put(std::move(picture), rect, alpha);
}

void Brush::Box(const platform::BoxMark& box, const Rect& rect) const {
  if (box.top.a > 0 || box.bottom.a > 0 || box.borderWidth > 0) Put(box, rect, 1);
}

void Brush::Text(platform::TextMark text, Vec2 origin, float width) const {
  // Room for accents on capitals, for descenders and for letters that lean over their advance.
  const float em = text.size;
  // At size 20 this reaches from 7 below the baseline to 23 above it, with 3 to spare at either
  // end.
  const Rect ink = Rect{-0.15f * em, -0.35f * em, width + 0.3f * em, 1.5f * em};
  const Rect outlined = ink.Grown(text.outlineWidth);
  // A fading text stays one raster.
  const float alpha = std::exchange(text.color.a, 1.0f);
  Within(Matrix::Place(origin)).Put(std::move(text), outlined, alpha);
}

void Brush::Polygon(std::vector<Vec2> points, Color color) const {
  if (points.size() < 3) return;
  Rect rect = Rect::Around(points.front(), {});
  // `Put` flips the rectangle but not the shape, so each point is flipped here, after the
  // rectangle has taken it in.
  for (Vec2& point : points) {
    rect = rect.Union(Rect::Around(point, {}));
    point = kFlip * point;
  }
  Put(platform::PolygonMark{std::move(points), color}, rect, 1);
}

// Two layers that both differ from "Default" are not told apart: only their order counts.
bool Renderer::SortsBelow(const Renderer& other) const {
  if (sortingLayer != other.sortingLayer) {
    const bool ordinary = sortingLayer == "Default";
    if (ordinary != (other.sortingLayer == "Default")) return ordinary;
  }
  return sortingOrder < other.sortingOrder;
}

void Renderer::Paint(std::vector<platform::Mark>& marks, const Placement<Renderer>& placement) {
  Brush brush(marks, placement);

  const Vec2 stretch = brush.Stretch();
  const long long frame = Clock().frame;
  const bool shownBefore = std::exchange(lastFrame_, frame) == frame - 1;
  // A stretch that last changed in frame 100 keeps the zoom on through frame 108. A frame without
  // painting ends it at once.
  if (shownBefore && (stretch - lastStretch_).Length() > stretch.Length() * 1e-4f) {
    lastZoomFrame_ = frame;
  }
  // A size that changes in steps, with still frames between them, is still a zoom: a picture is
  // rasterised at its exact size only once it has kept that for a moment.
  brush.zooming_ = shownBefore && frame - lastZoomFrame_ <= kZoomSettlingFrames;
  brush.coversScreen_ = coversScreen;
  lastStretch_ = stretch;

  if (fillAmount < 1) {
    // A fill of 0.25 on a width of 200 leaves the left 50.
    Rect filled = LocalBounds();
    filled.width *= std::max(fillAmount, 0.0f);
    brush.clip_ = brush.clip_.Intersection(placement.toScreen.Bounds(filled));
    if (brush.clip_.Empty()) return;
  }
  Guarded(*this, [&] { Draw(brush); });
}

}  // namespace tarovin
