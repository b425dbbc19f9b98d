/*
 * Wraps cairo image surfaces: making and copying them, giving access to their pixels, and turning
 * them into PNG files and back. The PNG functions hand cairo the two stream callbacks, which write
 * to a string or read from a shrinking view of one. The last few functions pass the app's own
 * geometry and colors on to a canvas.
 */
#include "platform/native/canvas.h"

#include <cstring>
#include <string_view>

namespace tarovin::platform {
namespace {

// The caller makes sure that four bytes lie at `offset`. The bytes 0, 0, 1, 44 give 1 * 256 + 44 =
// 300.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

cairo_status_t Append(void* string, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(string)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

// Gives all `count` bytes or none, so a file that is cut short ends in a read error, which
// `DecodePng` finds in the surface's status.
cairo_status_t Consume(void* view, unsigned char* bytes, unsigned count) {
  auto& left = *static_cast<std::string_view*>(view);
  if (left.size() < count) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(bytes, left.data(), count);
  left.remove_prefix(count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Surface NewImage(Vec2 size, cairo_format_t format) {
  // Rounds up, so that a length of 10.2 gets 11 pixels and nothing is cut off; a length of 0 gets
  // 1.
  const auto pixels = [](float length) { return std::max(static_cast<int>(std::ceil(length)), 1); };
  return Surface(cairo_image_surface_create(format, pixels(size.x), pixels(size.y)));
}

Surface CopyOf(cairo_surface_t* image, cairo_format_t format) {
  Surface copy = NewImage(SizeOf(image), format);
  const Canvas canvas(cairo_create(copy.get()));
  // Drawn over a cleared image, so translucent pixels come out blended with black in a format
  // without alpha.
  cairo_set_source_surface(canvas.get(), image, 0, 0);
  cairo_paint(canvas.get());
  return copy;
}

Surface AsOpaque(Surface image) {
  static constexpr cairo_user_data_key_t kOwnerOfPixels{};
  cairo_surface_t* owner = image.release();
  Surface opaque(cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(owner), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(owner),
      cairo_image_surface_get_height(owner), cairo_image_surface_get_stride(owner)));
  // The new surface only borrows the pixels, so the old one is tied to it and destroyed along with
  // it.
  cairo_surface_set_user_data(opaque.get(), &kOwnerOfPixels, owner, [](void* surface) {
    cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
  });
  return opaque;
}

Vec2 SizeOf(cairo_surface_t* image) {
  return {static_cast<float>(cairo_image_surface_get_width(image)),
          static_cast<float>(cairo_image_surface_get_height(image))};
}

std::span<std::uint32_t> PixelsOf(cairo_surface_t* image) {
  // Finishes cairo's pending drawing before the pixels are touched directly.
  cairo_surface_flush(image);
  const std::size_t width = cairo_image_surface_get_width(image);
  // One span can cover all rows because 32-bit formats leave no padding between them.
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
          width * cairo_image_surface_get_height(image)};
}

std::string EncodePng(cairo_surface_t* image) {
  std::string png;
  cairo_surface_write_to_png_stream(image, Append, &png);
  return png;
}

Surface DecodePng(const std::string& png) {
  // A small file can declare gigabytes of pixels, so its header is read first.
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  if (png.size() < kHeightAt + 4 || png.compare(kWidthAt - 4, 4, "IHDR") != 0 ||
      std::max(BigEndianAt(png, kWidthAt), BigEndianAt(png, kHeightAt)) > kLongestPictureSide) {
    return nullptr;
  }
  std::string_view left = png;
  Surface image(cairo_image_surface_create_from_png_stream(Consume, &left));
  return cairo_surface_status(image.get()) == CAIRO_STATUS_SUCCESS ? std::move(image) : nullptr;
}

void SetMatrix(cairo_t* canvas, const Matrix& matrix) {
  const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f};
  cairo_set_matrix(canvas, &converted);
}

void SetColor(cairo_t* canvas, Color color, float opacity) {
  cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a * opacity);
}

void AddRectangle(cairo_t* canvas, const Rect& rect) {
  cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
}

Rect Snapped(const Rect& rect) {
  // Rounds edges, not the width: x 0.4 and width 1.2 give edges 0 and 2. Rectangles that share an
  // edge still meet.
  return Rect::Between({std::round(rect.x), std::round(rect.y)},
                       {std::round(rect.Max().x), std::round(rect.Max().y)});
}

bool IsUpright(const Matrix& matrix) {
  constexpr float kSlack = 1e-5f;
  // The slack is relative to the scale, so a quarter turn, where `a` and `d` are 0, does not pass.
  return std::abs(matrix.b) <= kSlack * std::abs(matrix.a) &&
         std::abs(matrix.c) <= kSlack * std::abs(matrix.d);
}

}  // namespace tarovin::platform
