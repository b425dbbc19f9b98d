#include "platform/native/shapes.h"

#include "platform/native/canvas.h"

namespace tarovin::platform {
namespace {

/// How far a round corner cuts into its box along the diagonal, in radii: just over 1 - cos 45°.
constexpr float kCornerBite = 0.3f;

void AddRoundedRectangle(cairo_t* canvas, const Rect& rect, float radius) {
  if (rect.Empty()) return;
  if (radius <= 0) return AddRectangle(canvas, rect);
  const Vec2 min = rect.Grown(-radius).Min();
  const Vec2 max = rect.Grown(-radius).Max();
  cairo_new_sub_path(canvas);
  cairo_arc(canvas, max.x, min.y, radius, -kPi / 2, 0);
  cairo_arc(canvas, max.x, max.y, radius, 0, kPi / 2);
  cairo_arc(canvas, min.x, max.y, radius, kPi / 2, kPi);
  cairo_arc(canvas, min.x, min.y, radius, kPi, 3 * kPi / 2);
  cairo_close_path(canvas);
}

/// The mark's transform, nudged so that the edges of an upright box fall between pixels.
Matrix CrispTransform(const Mark& mark) {
  if (mark.zooming || !IsUpright(mark.transform)) return mark.transform;
  Rect pixels = Snapped(mark.transform.Bounds(mark.box));
  pixels.width = std::max(pixels.width, 1.0f);
  pixels.height = std::max(pixels.height, 1.0f);
  const Vec2 scale{std::copysign(pixels.width / mark.box.width, mark.transform.a),
                   std::copysign(pixels.height / mark.box.height, mark.transform.d)};
  return Matrix::Place(pixels.Center() - mark.box.Center() * scale, scale);
}

void SetFill(cairo_t* canvas, const Mark& mark, const BoxMark& box) {
  if (box.top == box.bottom) return SetColor(canvas, box.top, mark.opacity);
  const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
      cairo_pattern_create_linear(0, mark.box.y, 0, mark.box.Max().y));
  for (const auto& [at, color] : {std::pair(0, box.top), std::pair(1, box.bottom)}) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.r, color.g, color.b,
                                      color.a * mark.opacity);
  }
  cairo_set_source(canvas, gradient.get());
}

/// Fills `core`, whole pixels inside an upright box, with plain rectangles, and clips it away. That
/// is many times faster than a smoothed path or a gradient, which are left with the rim.
void FillCore(cairo_t* canvas, const Mark& mark, const BoxMark& box, const Matrix& transform,
              Rect core) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(canvas, &left, &top, &right, &bottom);
  const Rect visible = Rect::Between({float(left), float(top)}, {float(right), float(bottom)});
  core = core.Intersection(visible);
  if (core.Empty()) return;

  const Matrix toLocal = transform.Inverse();
  const int rows = static_cast<int>(core.height);
  const int step = box.top == box.bottom ? rows : 1;
  for (int row = 0; row < rows; row += step) {
    const float y = core.y + static_cast<float>(row);
    const float down = ((toLocal * Vec2{0, y + 0.5f}).y - mark.box.y) / mark.box.height;
    SetColor(canvas, Lerp(box.top, box.bottom, down), mark.opacity);
    cairo_rectangle(canvas, core.x, y, core.width, step);
    cairo_fill(canvas);
  }
  AddRectangle(canvas, visible);
  AddRectangle(canvas, core);
  cairo_clip(canvas);
}

}  // namespace

void DrawBox(cairo_t* canvas, const Mark& mark, const BoxMark& box) {
  if (mark.box.Empty()) return;
  const Matrix transform = CrispTransform(mark);
  const float radius = std::min({box.radius, mark.box.width / 2, mark.box.height / 2});
  const float border = box.border.a > 0 ? box.borderWidth : 0;
  cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);

  // The fill ends a pixel under a solid border: no seam inside it, and no fringe outside.
  const float inset = box.border.a < 1 ? 0 : std::max(border - 1 / transform.Stretch().x, 0.0f);
  const Rect filled = mark.box.Grown(-inset);
  if (box.top.a > 0 || box.bottom.a > 0) {
    const SavedState saved(canvas);
    const Rect core = filled.Grown(-kCornerBite * std::max(radius, 0.0f));
    if (IsUpright(transform) && !core.Empty()) {
      FillCore(canvas, mark, box, transform, Snapped(transform.Bounds(core).Grown(-1)));
    }
    SetMatrix(canvas, transform);
    SetFill(canvas, mark, box);
    AddRoundedRectangle(canvas, filled, radius - inset);
    cairo_fill(canvas);
  }
  if (border > 0) {
    SetMatrix(canvas, transform);
    SetColor(canvas, box.border, mark.opacity);
    AddRoundedRectangle(canvas, mark.box, radius);
    AddRoundedRectangle(canvas, mark.box.Grown(-border), radius - border);
    cairo_fill(canvas);
  }
}

void DrawPolygon(cairo_t* canvas, const Mark& mark, const PolygonMark& polygon) {
  SetMatrix(canvas, mark.transform);
  for (const Vec2 point : polygon.points) cairo_line_to(canvas, point.x, point.y);
  SetColor(canvas, polygon.color, mark.opacity);
  cairo_fill(canvas);
}

}  // namespace tarovin::platform
