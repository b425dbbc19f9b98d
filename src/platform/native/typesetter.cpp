/*
 * Turns a line of text into either a width or an image. Both start in `Shape`, which lays the text
 * out at the shaping size in one shared layout. `Width` divides the advance by that size and
 * remembers the answer per font, while `Render` traces the letters' outlines and scales them to
 * the pixels asked for. The shaped line belongs to the shared layout, so a caller must finish with
 * it before anything else is shaped. The constructor has to load the fonts and make their
 * configuration current before it creates the layout.
 */
#include "platform/native/typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

constexpr float kShapingEm = 512;
constexpr std::size_t kMostWidths = 4096;
constexpr Rect kLargestRaster = Rect::Around({0, 0}, {16384, 4096});

PangoFontDescription* AddFont(FcConfig* config, const char* name) {
  const auto file = AssetsFolder() / "fonts" / name;
  FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
  if (!std::filesystem::exists(file)) {
    throw std::runtime_error(file.string() + " is missing: use ./run build.");
  }
  // The set belongs to the configuration, so it is not freed here. It can be null while no font
  // has been added.
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  if (!fonts || fonts->nfont == 0) throw std::runtime_error(file.string() + " is no font.");
  // A font that is read in goes to the end of the set, so the last entry is the newest. FALSE
  // leaves the size out of the description, as it is set next.
  auto* font = pango_fc_font_description_from_pattern(fonts->fonts[fonts->nfont - 1], FALSE);
  // An absolute size is in device units, so no screen resolution enters into the widths.
  pango_font_description_set_absolute_size(font, kShapingEm * PANGO_SCALE);
  return font;
}

// The map and the context may be released on return, because the layout holds its own reference to
// the context, and the context to the map.
PangoLayout* NewUnhintedLayout() {
  const Owned<PangoFontMap, g_object_unref> fonts(
      pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  // Hinting and rounding fit glyphs to the pixels of one size. Left on, they would distort the
  // proportions once the shaped line is scaled to another size.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  pango_context_set_language(context.get(), pango_language_from_string("pt-br"));
  return pango_layout_new(context.get());
}

// A null configuration means the current one, so this works only after the constructor has put its
// own in place.
bool AnyFontHas(gunichar character) {
  const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
  return std::any_of(fonts->fonts, fonts->fonts + fonts->nfont, [&](const FcPattern* font) {
    FcCharSet* characters = nullptr;
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    return FcCharSetHasChar(characters, character);
  });
}

/// `text` as one well-formed line of characters that can be shown.
std::string Printable(const std::string& text) {
  // Given a length, this also replaces zero bytes inside the text, so the loop below can run to
  // the terminator without losing the rest.
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
  std::string printable;
  for (const char* at = valid.get(); *at; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    // A line break must not survive, since `Shape` takes just the first line: "a\nb" becomes "a
    // b". Further down, a zero-width character that no font has is dropped, as a "?" would make
    // the invisible visible.
    if (g_unichar_iscntrl(character) || g_unichar_isspace(character)) {
      printable += ' ';
    } else if (AnyFontHas(character)) {
      printable.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    } else if (!g_unichar_iszerowidth(character)) {
      printable += '?';
    }
  }
  return printable;
}

}  // namespace

// Built on the first call. If the constructor throws, the next call tries again.
Typesetter& Typesetter::Shared() {
  static Typesetter shared;
  return shared;
}

Typesetter::Typesetter() {
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  faces_[int(Font::Interface)].description.reset(AddFont(config.get(), "interface.ttf"));
  faces_[int(Font::Reading)].description.reset(AddFont(config.get(), "reading.ttf"));
  // With a current configuration in place, pango never reads the system's or scans its fonts.
  FcConfigSetCurrent(config.get());
  layout_.reset(NewUnhintedLayout());
}

float Typesetter::Width(Font font, const std::string& text) {
  auto& widths = faces_[int(font)].widths;
  if (const auto known = widths.find(text); known != widths.end()) return known->second;
  // A full table is emptied as a whole, which bounds memory without tracking use. The other font's
  // table is untouched.
  if (widths.size() >= kMostWidths) widths.clear();

  PangoRectangle advance{};
  pango_layout_line_get_extents(Shape(font, text), nullptr, &advance);
  // Pango counts 1024 units to a pixel, so an advance of 262144 units is 256 pixels of a 512-pixel
  // em: 0.5.
  return widths[text] = static_cast<float>(advance.width) / (kShapingEm * PANGO_SCALE);
}

Raster Typesetter::Render(const TextMark& text, Vec2 em) {
  // Traced at the shaping size, so that cairo keeps one set of glyphs for each font, not each size.
  // The surface has no bounds, because cairo drops the glyphs that lie far outside one.
  const Surface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Canvas tracer(cairo_create(unbounded.get()));
  pango_cairo_layout_line_path(tracer.get(), Shape(text.font, text.text));
  const Owned<cairo_path_t, cairo_path_destroy> letters(cairo_copy_path(tracer.get()));
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(tracer.get(), &left, &top, &right, &bottom);
  const Rect ink = Rect::Between({float(left), float(top)}, {float(right), float(bottom)});
  // Spaces or an empty text leave no ink, so no image is made and just the size is returned.
  if (ink.Empty()) return {.size = em};

  // Converts the outline to shaping units: a width of 2 at size 32 is 32 of 512. With an `em` of
  // 64 pixels the scale is 0.125, and the outline comes out 4 pixels wide. A fully transparent
  // outline counts as none.
  const float outline = text.outline.a > 0 ? text.outlineWidth / text.size * kShapingEm : 0;
  const Vec2 scale = em / kShapingEm;
  // The margin leaves room for smoothed edges. The intersection limits the image however long the
  // text or large the em, and cuts off ink beyond it.
  const Rect area = Snapped(Matrix::Place({}, scale).Bounds(ink.Grown(outline)).Grown(1.5f))
                        .Intersection(kLargestRaster);
  // The anchor is where the baseline's start falls inside the image: an area that begins at (-3,
  // -40) puts it at (3, 40).
  Raster raster{NewImage(area.Size()), em, -area.Min()};

  const Canvas canvas(cairo_create(raster.image.get()));
  SetMatrix(canvas.get(), Matrix::Place(raster.anchor, scale));
  cairo_append_path(canvas.get(), letters.get());
  if (outline > 0) {
    SetColor(canvas.get(), text.outline);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    // A stroke is centered on the path, so half of the doubled width reaches outwards. The fill is
    // painted afterwards, over the inner half, and needs the path that `cairo_stroke_preserve`
    // keeps.
    cairo_set_line_width(canvas.get(), 2 * outline);
    cairo_stroke_preserve(canvas.get());
  }
  SetColor(canvas.get(), text.color);
  cairo_fill(canvas.get());
  return raster;
}

PangoLayoutLine* Typesetter::Shape(Font font, const std::string& text) {
  pango_layout_set_font_description(layout_.get(), faces_[int(font)].description.get());
  pango_layout_set_text(layout_.get(), Printable(text).c_str(), -1);
  return pango_layout_get_line_readonly(layout_.get(), 0);
}

}  // namespace tarovin::platform

// fontconfig points to its tables by offsets, which LeakSanitizer cannot follow and takes for
// leaks. NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\n";
}
// Keeps the list of matched suppressions out of the program's output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
