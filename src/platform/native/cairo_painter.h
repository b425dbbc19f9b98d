#pragma once

#include <optional>
#include <span>
#include <utility>

#include "platform/native/picture_library.h"
#include "platform/native/raster_cache.h"
#include "platform/painter.h"

namespace tarovin::platform {

/// Paints with cairo on an image in memory. Pictures and texts are rasterized once at the size
/// shown and from then on copied, from a cache that holds a few screenfuls.
class CairoPainter : public Painter {
 public:
  /// `pictures` is the folder of the SVG files.
  CairoPainter(Host& host, Vec2 screenSize, std::filesystem::path pictures);

  Vec2 ScreenSize() const override { return screenSize_; }
  void Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) override;
  bool TakeRepaintRequest() override { return std::exchange(repaintRequested_, false); }
  float TextWidth(Font font, const std::string& text) override;
  std::optional<Vec2> DefinePicture(const std::string& path, const std::string& png) override;
  std::string Capture(const std::vector<Mark>& marks, Vec2 size) override;
  void Prefetch(const std::string& path) override { pictures_.Prepare(path); }

  /// Starts over on a black screen of `size`.
  void Resize(Vec2 size);
  /// Starts over on `image`, which may stand for a window's own pixels.
  void PaintOn(Surface image);
  /// The screen's pixels. They take no memory until they are first asked for.
  cairo_surface_t* Screen();

 protected:
  void RequestRepaint() {
    repaintRequested_ = true;
    veiled_.reset();
  }

 private:
  /// What lies under the mask of a change of screen while it lets that show through, the mask,
  /// and the pixels of what lies under it.
  struct Veiled {
    std::vector<Mark> under;
    Mark sheet;
    Surface pixels;
  };

  /// Paints `marks` inside `area`, over black or, `overScreen`, over what the target shows there.
  void PaintArea(cairo_surface_t* target, std::span<const Mark> marks, const Rect& area,
                 bool overScreen = false);
  /// The pixels of `under`, painted once for as long as `sheet` fades over the same marks, or null
  /// in the first frame with them and while the sheet stays as it is.
  cairo_surface_t* VeiledPixels(std::span<const Mark> under, const Mark& sheet);
  /// Whether nothing under `mark` shows anywhere in `area`.
  bool Covers(const Mark& mark, const Rect& area);
  void DrawPicture(cairo_t* canvas, const Mark& mark, const PictureMark& picture);
  void DrawText(cairo_t* canvas, const Mark& mark, TextMark text);
  const Raster& RasterOf(const PictureMark& picture, Vec2 size);

  PictureLibrary pictures_;
  RasterCache cache_;
  Vec2 screenSize_;
  Surface screen_;
  std::optional<Veiled> veiled_;
  bool repaintRequested_ = false;
};

}  // namespace tarovin::platform
