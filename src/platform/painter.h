#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace tarovin::platform {

enum class Font {
  Interface,  ///< Round and bold: buttons, titles, prompts.
  Reading,    ///< Letter shapes made for beginning readers: whatever a pupil is asked to read.
};

/// A picture stretched over the mark's box.
struct PictureMark {
  std::string path;
  Color tint = kWhite;  ///< Multiplies the picture's colors; its alpha is not used.
  bool flat = false;    ///< Only the picture's shape is drawn, in the tint.
  bool gray = false;    ///< The picture loses its colors before it is tinted.
  bool operator==(const PictureMark&) const = default;
};

/// The mark's box with rounded corners, filled from top to bottom, with a border on its inside.
struct BoxMark {
  float radius = 0;
  Color top;
  Color bottom;
  float borderWidth = 0;
  Color border;
  bool operator==(const BoxMark&) const = default;
};

/// One line of plain text whose baseline starts at the origin. The box encloses its ink.
struct TextMark {
  std::string text;
  Font font = Font::Interface;
  float size = 0;  ///< The height of an em.
  Color color;
  float outlineWidth = 0;  ///< How far the outline reaches out from the letters.
  Color outline;
  bool operator==(const TextMark&) const = default;
};

/// A filled polygon (non-zero winding). The box encloses its points.
struct PolygonMark {
  std::vector<Vec2> points;
  Color color;
  bool operator==(const PolygonMark&) const = default;
};

/// One thing to paint. Its own space has y down; `transform` takes that to screen pixels.
struct Mark {
  std::variant<PictureMark, BoxMark, TextMark, PolygonMark> shape;
  Rect box;
  Matrix transform;
  Rect clip;  ///< In screen pixels.
  float opacity = 1;
  /// Its size on screen is changing from frame to frame: a raster of a nearby size will do.
  bool zooming = false;
  /// It is the mask of a change of screen: it lies over the marks before it wherever they change,
  /// and they show only as far as its colors and its opacity let them through.
  bool coversScreen = false;

  bool operator==(const Mark&) const = default;
  /// The screen pixels that it may touch, with a margin for smoothing and snapping.
  Rect Bounds() const { return transform.Bounds(box).Grown(2).Intersection(clip.Grown(1)); }
};

/// Puts marks on the screen. The screen keeps its pixels between calls.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual Vec2 ScreenSize() const = 0;

  /// Paints `marks`, first to last, over black, but only inside the whole-pixel rectangles
  /// `damage`.
  virtual void Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) = 0;

  /// True once after the screen lost its pixels or a picture arrived late: paint everything again.
  virtual bool TakeRepaintRequest() = 0;

  /// The advance of one line of text, in ems.
  virtual float TextWidth(Font font, const std::string& text) = 0;

  /// Makes a PNG file's bytes the picture `path` and gives its size, or nothing if it is no
  /// picture.
  virtual std::optional<Vec2> DefinePicture(const std::string& path, const std::string& png) = 0;

  /// `marks` painted on a surface of their own, as the bytes of a PNG file.
  virtual std::string Capture(const std::vector<Mark>& marks, Vec2 size) = 0;

  /// A scene that is loading will show the picture `path`: where pictures come over a network, this
  /// starts fetching it, and tells whether any is on its way; elsewhere it may be made ready.
  virtual void Prefetch(const std::string& /*path*/) {}
  virtual bool IsFetching() const { return false; }
};

}  // namespace tarovin::platform
