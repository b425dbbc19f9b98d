#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/native/owned.h"

// cairo in the app's own terms.
namespace tarovin::platform {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

/// Restores a canvas's matrix, clip and source at the end of a scope.
class SavedState {
 public:
  explicit SavedState(cairo_t* canvas) : canvas_(canvas) { cairo_save(canvas_); }
  SavedState(const SavedState&) = delete;
  ~SavedState() { cairo_restore(canvas_); }

 private:
  cairo_t* canvas_;
};

/// A cleared image of at least one pixel each way.
Surface NewImage(Vec2 size, cairo_format_t format = CAIRO_FORMAT_ARGB32);
Surface CopyOf(cairo_surface_t* image, cairo_format_t format);
/// The very pixels of `image`, with their alpha ignored.
Surface AsOpaque(Surface image);
Vec2 SizeOf(cairo_surface_t* image);
/// The premultiplied ARGB pixels of an image made by `NewImage`.
std::span<std::uint32_t> PixelsOf(cairo_surface_t* image);

/// The most pixels that a picture from outside may have each way.
inline constexpr std::uint32_t kLongestPictureSide = 4096;

std::string EncodePng(cairo_surface_t* image);
/// Empty for anything but a PNG file of a reasonable size.
Surface DecodePng(const std::string& png);

void SetMatrix(cairo_t* canvas, const Matrix& matrix);
void SetColor(cairo_t* canvas, Color color, float opacity = 1);
void AddRectangle(cairo_t* canvas, const Rect& rect);

/// `rect` with each edge on the nearest pixel boundary.
Rect Snapped(const Rect& rect);
/// Whether `matrix` keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Matrix& matrix);

}  // namespace tarovin::platform
