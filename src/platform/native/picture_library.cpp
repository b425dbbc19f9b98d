#include "platform/native/picture_library.h"

#include <librsvg/rsvg.h>

#include "platform/native/disk_files.h"
#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

void DrawBitmap(cairo_t* canvas, cairo_surface_t* bitmap, Vec2 size) {
  cairo_scale(canvas, size.x / SizeOf(bitmap).x, size.y / SizeOf(bitmap).y);
  cairo_set_source_surface(canvas, bitmap, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
  cairo_paint(canvas);
}

bool DrawSvg(cairo_t* canvas, const std::filesystem::path& file, Vec2 size) {
  const auto text = ReadWholeFile(file);
  if (!text) return false;
  const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(text->data()), text->size(), nullptr));
  RsvgRectangle page{};
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &page.width, &page.height) ||
      page.width <= 0 || page.height <= 0) {
    return false;
  }
  cairo_scale(canvas, size.x / page.width, size.y / page.height);
  return rsvg_handle_render_document(svg.get(), canvas, &page, nullptr);
}

/// cairo copies an image that has no alpha channel instead of blending it.
Surface WithoutNeedlessAlpha(Surface image) {
  for (const std::uint32_t pixel : PixelsOf(image.get())) {
    if (pixel >> 24 != 255) return image;
  }
  return AsOpaque(std::move(image));
}

}  // namespace

std::optional<Vec2> PictureLibrary::Define(const std::string& path, const std::string& png) {
  Surface bitmap = DecodePng(png);
  if (!bitmap) return std::nullopt;
  missing_.erase(path);
  return SizeOf((defined_[path] = std::move(bitmap)).get());
}

Surface PictureLibrary::Render(const std::string& path, Vec2 size) {
  if (missing_.contains(path)) return nullptr;

  Surface image = NewImage(size);
  const Canvas canvas(cairo_create(image.get()));
  if (const auto bitmap = defined_.find(path); bitmap != defined_.end()) {
    DrawBitmap(canvas.get(), bitmap->second.get(), size);
  } else if (!DrawSvg(canvas.get(), FileBelow(folder_, path + ".svg"), size)) {
    missing_.insert(path);
    host_.Log(LogLevel::Error, "The picture \"" + path + "\" is missing or damaged.");
    return nullptr;
  }
  return WithoutNeedlessAlpha(std::move(image));
}

Surface Recolored(cairo_surface_t* image, const PictureMark& look) {
  const auto channel = [](float value, float tint) {
    return static_cast<std::uint32_t>(value * std::clamp(tint, 0.0f, 1.0f));
  };
  Surface copy = CopyOf(image, CAIRO_FORMAT_ARGB32);
  for (std::uint32_t& pixel : PixelsOf(copy.get())) {
    const std::uint32_t alpha = pixel >> 24;
    float red = pixel >> 16 & 255;
    float green = pixel >> 8 & 255;
    float blue = pixel & 255;
    if (look.gray) red = green = blue = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
    if (look.flat) red = green = blue = alpha;
    pixel = alpha << 24 | channel(red, look.tint.r) << 16 | channel(green, look.tint.g) << 8 |
            channel(blue, look.tint.b);
  }
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

}  // namespace tarovin::platform
