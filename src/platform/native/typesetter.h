#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include <pango/pango.h>

#include "platform/native/raster_cache.h"
#include "platform/painter.h"

namespace tarovin::platform {

/// Shapes lines of text in the app's two fonts and no others. Text is shaped unhinted at one large
/// size and then scaled, so its width is proportional to its size, as in a browser. A character
/// that one font lacks comes from the other, and shows as "?" when both lack it.
class Typesetter {
 public:
  /// The one of the process, as fontconfig's set-up is. Throws when a font file is missing.
  static Typesetter& Shared();

  /// The advance in ems.
  float Width(Font font, const std::string& text);
  /// `text` with an em of `em` pixels across and down.
  Raster Render(const TextMark& text, Vec2 em);

 private:
  struct Face {
    Owned<PangoFontDescription, pango_font_description_free> description;
    std::unordered_map<std::string, float> widths;
  };

  Typesetter();
  /// Valid until the next call.
  PangoLayoutLine* Shape(Font font, const std::string& text);

  std::array<Face, 2> faces_;
  Owned<PangoLayout, g_object_unref> layout_;
};

}  // namespace tarovin::platform
