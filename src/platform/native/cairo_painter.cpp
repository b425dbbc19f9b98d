#include "platform/native/cairo_painter.h"

#include <fmt/core.h>

#include "platform/native/shapes.h"
#include "platform/native/typesetter.h"

namespace tarovin::platform {
namespace {

constexpr float kCachedScreens = 2.5f;
constexpr float kLeastCacheBytes = 8 << 20;

/// The sizes in pixels that one kind of mark is rasterized at.
struct Sizing {
  float grain;
  float firstZoomStep;
  float largest;

  /// A zooming mark gets one of a few sizes, far apart: a whole zoom takes two or three rasters.
  Vec2 For(Vec2 wanted, bool zooming) const {
    if (zooming) wanted = {ZoomStep(wanted.x), ZoomStep(wanted.y)};
    return {Rounded(wanted.x), Rounded(wanted.y)};
  }

  float Rounded(float length) const {
    return std::clamp(std::round(length / grain) * grain, grain, largest);
  }
  float ZoomStep(float length) const {
    float step = firstZoomStep;
    while (step < 0.9f * std::min(length, largest)) step *= 1.5f;
    return step;
  }
};

constexpr Sizing kPictureSizing{.grain = 1, .firstZoomStep = 112, .largest = 4096};
constexpr Sizing kTextSizing{.grain = 1.0f / 16, .firstZoomStep = 32, .largest = 1024};

std::string KeyOf(Color c) {
  return fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", c.r, c.g, c.b, c.a);
}

bool IsPlain(const PictureMark& picture) {
  return !picture.flat && !picture.gray && picture.tint.WithAlpha(1) == kWhite;
}

std::string KeyOf(const PictureMark& picture) {
  if (IsPlain(picture)) return "picture " + picture.path;
  return fmt::format("tinted {} {} {} {}", picture.flat, picture.gray,
                     KeyOf(picture.tint.WithAlpha(1)), picture.path);
}

std::string KeyOf(const TextMark& text) {
  return fmt::format("text {} {} {:.3f} {} {}", static_cast<int>(text.font), KeyOf(text.color),
                     text.outlineWidth / text.size, KeyOf(text.outline), text.text);
}

/// cairo refuses all further work after one matrix that it cannot invert.
bool IsDrawable(const Mark& mark) {
  const Matrix& m = mark.transform;
  return mark.opacity > 0 && std::isnormal(m.Determinant()) && std::isfinite(m.e + m.f) &&
         std::isfinite(mark.box.Max().x + mark.box.Max().y);
}

bool IsTooSmallToSee(Vec2 pixels) { return !(pixels.x >= 0.5f && pixels.y >= 0.5f); }

/// Draws `raster` so that its anchor lies at `anchor` and its size spans `extent`, both in the
/// mark's own space. At its true size and upright, that is a copy of whole pixels.
void Stamp(cairo_t* canvas, const Mark& mark, const Raster& raster, Vec2 anchor, Vec2 extent,
           float opacity) {
  if (!raster.image) return;
  const Vec2 misfit = extent * mark.transform.Stretch() - raster.size;
  const bool copied = !mark.zooming && IsUpright(mark.transform) && misfit.Length() < 1;
  if (copied) {
    const Vec2 mirror{std::copysign(1.0f, mark.transform.a), std::copysign(1.0f, mark.transform.d)};
    const Vec2 corner = mark.transform * anchor - raster.anchor * mirror;
    SetMatrix(canvas, Matrix::Place({std::round(corner.x), std::round(corner.y)}, mirror));
  } else {
    const Vec2 scale{extent.x / raster.size.x, extent.y / raster.size.y};
    SetMatrix(canvas, mark.transform * Matrix::Place(anchor - raster.anchor * scale, scale));
  }
  cairo_set_source_surface(canvas, raster.image.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas),
                           copied ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, opacity);
}

/// The index of the mask of a change of screen while it lets what lies under it show through, as
/// it does while it fades, or the count of marks.
std::size_t VeilOf(const std::vector<Mark>& marks) {
  const auto sheet = std::find_if(marks.rbegin(), marks.rend(),
                                  [](const Mark& mark) { return mark.coversScreen; });
  if (sheet == marks.rend() || !IsDrawable(*sheet)) return marks.size();
  const auto* box = std::get_if<BoxMark>(&sheet->shape);
  const float alpha = sheet->opacity * (box ? std::min(box->top.a, box->bottom.a) : 1);
  return alpha < 1 ? static_cast<std::size_t>(marks.rend() - sheet) - 1 : marks.size();
}

}  // namespace

CairoPainter::CairoPainter(Host& host, Vec2 screenSize, std::filesystem::path pictures)
    : pictures_(host, std::move(pictures)), screenSize_(screenSize) {}

// While the mask of a change of screen fades over a screen that stays still, each frame copies
// what lies under it, painted once it has stayed the same for two frames, and lays the mask and
// whatever is above it over that.
void CairoPainter::Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
  if (damage.empty()) return;
  const std::size_t veil = VeilOf(marks);
  const std::span<const Mark> all(marks);
  if (veil == marks.size()) veiled_.reset();
  cairo_surface_t* under =
      veil == marks.size() ? nullptr : VeiledPixels(all.first(veil), marks[veil]);
  if (!under) {
    for (const Rect& area : damage) PaintArea(Screen(), marks, area);
  } else {
    const Canvas canvas(cairo_create(Screen()));
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(canvas.get(), under, 0, 0);
    for (const Rect& area : damage) AddRectangle(canvas.get(), area);
    cairo_fill(canvas.get());
    for (const Rect& area : damage) PaintArea(Screen(), all.subspan(veil), area, true);
  }
  const float budget =
      std::max(kCachedScreens * screenSize_.x * screenSize_.y * 4, kLeastCacheBytes);
  cache_.Trim(static_cast<std::size_t>(budget));
}

float CairoPainter::TextWidth(Font font, const std::string& text) {
  return Typesetter::Shared().Width(font, text);
}

std::optional<Vec2> CairoPainter::DefinePicture(const std::string& path, const std::string& png) {
  const auto size = pictures_.Define(path, png);
  if (size) {
    cache_.Clear();
    RequestRepaint();
  }
  return size;
}

std::string CairoPainter::Capture(const std::vector<Mark>& marks, Vec2 size) {
  const Surface image = NewImage(size, CAIRO_FORMAT_RGB24);
  PaintArea(image.get(), marks, Rect::Between({}, SizeOf(image.get())));
  return EncodePng(image.get());
}

void CairoPainter::Resize(Vec2 size) {
  if (size != screenSize_) cache_.Clear();
  screenSize_ = size;
  screen_.reset();
  RequestRepaint();
}

cairo_surface_t* CairoPainter::VeiledPixels(std::span<const Mark> under, const Mark& sheet) {
  const bool still = veiled_ && std::equal(under.begin(), under.end(), veiled_->under.begin(),
                                           veiled_->under.end());
  if (!still) {
    veiled_ = Veiled{{under.begin(), under.end()}, sheet, nullptr};
    return nullptr;
  }
  // A sheet that stays as it is, as a dialog's shade does, changes nothing under it: what does
  // change is painted where it is, and the pixels would only take memory.
  const bool fading = sheet != veiled_->sheet;
  veiled_->sheet = sheet;
  if (!fading) {
    veiled_->pixels.reset();
    return nullptr;
  }
  if (!veiled_->pixels) {
    veiled_->pixels = NewImage(screenSize_, CAIRO_FORMAT_RGB24);
    PaintArea(veiled_->pixels.get(), under, Rect::Between({}, screenSize_));
  }
  return veiled_->pixels.get();
}

void CairoPainter::PaintOn(Surface image) {
  Resize(SizeOf(image.get()));
  screen_ = std::move(image);
}

cairo_surface_t* CairoPainter::Screen() {
  if (!screen_) screen_ = NewImage(screenSize_, CAIRO_FORMAT_RGB24);
  return screen_.get();
}

void CairoPainter::PaintArea(cairo_surface_t* target, std::span<const Mark> marks, const Rect& area,
                             bool overScreen) {
  if (area.Empty()) return;
  const Canvas owner(cairo_create(target));
  cairo_t* canvas = owner.get();
  const auto cover = std::find_if(marks.rbegin(), marks.rend(),
                                  [&](const Mark& mark) { return Covers(mark, area); });
  bool hidden = cover != marks.rend();
  if (!hidden && !overScreen) {
    AddRectangle(canvas, area);
    cairo_fill(canvas);
  }

  for (const Mark& mark : marks) {
    hidden = hidden && &mark != &*cover;
    const Rect visible = Snapped(mark.clip).Intersection(area);
    if (!IsDrawable(mark) || !mark.Bounds().Overlaps(visible)) continue;

    // What is hidden is clipped away but still rasterised: it is ready when the mask lifts.
    const SavedState saved(canvas);
    if (!hidden) AddRectangle(canvas, Snapped(mark.Bounds()).Intersection(visible));
    cairo_clip(canvas);
    if (const auto* picture = std::get_if<PictureMark>(&mark.shape)) {
      DrawPicture(canvas, mark, *picture);
    } else if (const auto* text = std::get_if<TextMark>(&mark.shape)) {
      DrawText(canvas, mark, *text);
    } else if (const auto* box = std::get_if<BoxMark>(&mark.shape)) {
      DrawBox(canvas, mark, *box);
    } else {
      DrawPolygon(canvas, mark, std::get<PolygonMark>(mark.shape));
    }
  }
}

bool CairoPainter::Covers(const Mark& mark, const Rect& area) {
  if (mark.opacity < 1 || mark.zooming || !IsDrawable(mark) || !IsUpright(mark.transform)) {
    return false;
  }
  const auto spans = [&](const Rect& rect) {
    return Snapped(rect).Intersection(Snapped(mark.clip)).Intersection(area) == area;
  };
  const Rect place = mark.transform.Bounds(mark.box);
  if (!spans(place)) return false;

  if (const auto* box = std::get_if<BoxMark>(&mark.shape)) {
    return box->radius <= 0 && box->top.a >= 1 && box->bottom.a >= 1;
  }
  const auto* picture = std::get_if<PictureMark>(&mark.shape);
  if (!picture) return false;
  const Raster& raster = RasterOf(*picture, kPictureSizing.For(place.Size(), /*zooming=*/false));
  return raster.image && cairo_surface_get_content(raster.image.get()) == CAIRO_CONTENT_COLOR &&
         spans(Rect::Around(place.Center(), raster.size));
}

void CairoPainter::DrawPicture(cairo_t* canvas, const Mark& mark, const PictureMark& picture) {
  const Vec2 wanted = mark.box.Size() * mark.transform.Stretch();
  if (IsTooSmallToSee(wanted)) return;

  const Raster* raster = mark.zooming ? cache_.FindNear(KeyOf(picture), wanted) : nullptr;
  if (!raster) raster = &RasterOf(picture, kPictureSizing.For(wanted, mark.zooming));
  Stamp(canvas, mark, *raster, mark.box.Center(), mark.box.Size(), mark.opacity);
}

// A tint is applied to the cached plain picture, so that a changing one renders no SVG.
const Raster& CairoPainter::RasterOf(const PictureMark& picture, Vec2 size) {
  const std::string key = KeyOf(picture);
  if (const Raster* cached = cache_.Find(key, size)) return *cached;

  Surface image;
  if (IsPlain(picture)) {
    image = pictures_.Render(picture.path, size);
  } else if (const Raster& plain = RasterOf({.path = picture.path}, size); plain.image) {
    image = Recolored(plain.image.get(), picture);
  }
  return cache_.Add(key, {std::move(image), size, size / 2});
}

void CairoPainter::DrawText(cairo_t* canvas, const Mark& mark, TextMark text) {
  const Vec2 wanted = mark.transform.Stretch() * text.size;
  if (text.outlineWidth <= 0) text.outline = kClear;
  const float alpha = std::max(text.color.a, text.outline.a);
  if (IsTooSmallToSee(wanted) || alpha <= 0) return;

  // Text that fades through its colors keeps one raster.
  text.color.a /= alpha;
  text.outline.a /= alpha;
  const std::string key = KeyOf(text);
  const Vec2 em = kTextSizing.For(wanted, mark.zooming);
  const Raster* raster = mark.zooming ? cache_.FindNear(key, wanted) : nullptr;
  if (!raster) raster = cache_.Find(key, em);
  if (!raster) raster = &cache_.Add(key, Typesetter::Shared().Render(text, em));
  Stamp(canvas, mark, *raster, {}, {text.size, text.size}, mark.opacity * alpha);
}

}  // namespace tarovin::platform
