/*
 * Renders SVG files and PNG data to surfaces of a requested size. `Render` looks first among the
 * defined bitmaps, then among the parsed documents that `Prepare` keeps, and last in the folder,
 * where it reads the file for that one rendering. A path that fails goes into `missing_`, which
 * stops further attempts until `Define` supplies a bitmap for it. `Recolored` needs no library,
 * only an image.
 */
#include "platform/native/picture_library.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "platform/native/disk_files.h"
#include "platform/native/folders.h"

namespace tarovin::platform {

struct PictureLibrary::Document {
  Owned<RsvgHandle, g_object_unref> svg;
  RsvgRectangle page{};
  std::uint64_t lastUse = 0;

  /// The file's picture, or nothing if it is missing or no picture.
  static std::unique_ptr<Document> Read(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) return nullptr;
    auto document = std::make_unique<Document>();
    document->svg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()),
                                                  text->size(), nullptr));
    RsvgRectangle& page = document->page;
    // A document whose size cannot be told in pixels is turned down here, since `Draw` divides by
    // the page's width and height.
    if (!document->svg ||
        !rsvg_handle_get_intrinsic_size_in_pixels(document->svg.get(), &page.width, &page.height) ||
        page.width <= 0 || page.height <= 0) {
      return nullptr;
    }
    return document;
  }

  bool Draw(cairo_t* canvas, Vec2 size) const {
    // A page of 100 by 50 drawn at 200 by 200 is scaled by 2 across and 4 down. The scale
    // multiplies the one already set, so the canvas has to come unscaled.
    cairo_scale(canvas, size.x / page.width, size.y / page.height);
    return rsvg_handle_render_document(svg.get(), canvas, &page, nullptr);
  }
};

namespace {

// Enough for the pictures of a screen or two: a parsed picture takes many times its file's memory.
constexpr std::size_t kMostPrepared = 32;

void DrawBitmap(cairo_t* canvas, cairo_surface_t* bitmap, Vec2 size) {
  cairo_scale(canvas, size.x / SizeOf(bitmap).x, size.y / SizeOf(bitmap).y);
  cairo_set_source_surface(canvas, bitmap, 0, 0);
  // This changes the source just set, so it has to come after it. Repeating the border pixels
  // keeps smoothing from mixing transparency into the edges.
  cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
  cairo_paint(canvas);
}

/// cairo copies an image that has no alpha channel instead of blending it.
Surface WithoutNeedlessAlpha(Surface image) {
  for (const std::uint32_t pixel : PixelsOf(image.get())) {
    if (pixel >> 24 != 255) return image;
  }
  return AsOpaque(std::move(image));
}

}  // namespace

PictureLibrary::PictureLibrary(Host& host, std::filesystem::path folder)
    : host_(host), folder_(std::move(folder)) {}

// Defined here because the map can destroy its documents only where `Document` is complete.
PictureLibrary::~PictureLibrary() = default;

std::optional<Vec2> PictureLibrary::Define(const std::string& path, const std::string& png) {
  Surface bitmap = DecodePng(png);
  // Data that cannot be decoded changes nothing: an earlier picture of that path stays.
  if (!bitmap) return std::nullopt;
  missing_.erase(path);
  // Bitmaps come first in `Render`, so the parsed file would only take up room.
  prepared_.erase(path);
  return SizeOf((defined_[path] = std::move(bitmap)).get());
}

void PictureLibrary::Prepare(const std::string& path) {
  // `Prepared` also marks the document as just used, so preparing it again keeps it from being the
  // next one dropped.
  if (defined_.contains(path) || missing_.contains(path) || Prepared(path)) return;
  // A file that cannot be read is left to its rendering, which tells.
  auto document = Document::Read(FileBelow(folder_, path + ".svg"));
  if (!document) return;
  // Room is made only after the new file has been parsed, so a bad file pushes nothing out.
  if (prepared_.size() >= kMostPrepared) {
    const auto oldest = std::min_element(prepared_.begin(), prepared_.end(), [](auto& a, auto& b) {
      return a.second->lastUse < b.second->lastUse;
    });
    prepared_.erase(oldest);
  }
  document->lastUse = ++uses_;
  prepared_.emplace(path, std::move(document));
}

const PictureLibrary::Document* PictureLibrary::Prepared(const std::string& path) {
  const auto found = prepared_.find(path);
  if (found == prepared_.end()) return nullptr;
  found->second->lastUse = ++uses_;
  return found->second.get();
}

Surface PictureLibrary::Render(const std::string& path, Vec2 size) {
  if (missing_.contains(path)) return nullptr;

  Surface image = NewImage(size);
  const Canvas canvas(cairo_create(image.get()));
  const auto drawSvg = [&] {
    if (const Document* prepared = Prepared(path)) return prepared->Draw(canvas.get(), size);
    const auto read = Document::Read(FileBelow(folder_, path + ".svg"));
    return read && read->Draw(canvas.get(), size);
  };
  if (const auto bitmap = defined_.find(path); bitmap != defined_.end()) {
    DrawBitmap(canvas.get(), bitmap->second.get(), size);
  } else if (!drawSvg()) {
    missing_.insert(path);
    host_.Log(LogLevel::Error, "The picture \"" + path + "\" is missing or damaged.");
    return nullptr;
  }
  return WithoutNeedlessAlpha(std::move(image));
}

Surface Recolored(cairo_surface_t* image, const PictureMark& look) {
  // ARGB32 holds colors multiplied by their alpha, so no channel may exceed it. Clamping the tint
  // to 1 keeps to that, as do gray weights that add up to 1.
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
    // Channels equal to the alpha mean white, which the tint then colors: an alpha of 128 and a
    // red tint of 0.5 give a red of 64. This overrides the gray.
    if (look.flat) red = green = blue = alpha;
    pixel = alpha << 24 | channel(red, look.tint.r) << 16 | channel(green, look.tint.g) << 8 |
            channel(blue, look.tint.b);
  }
  // cairo has to be told about pixels that were changed without it.
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

}  // namespace tarovin::platform
