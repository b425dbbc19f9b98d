#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/renderer.h"

namespace tarovin {

using platform::Font;

/// The height of a capital letter in ems, in both fonts.
inline constexpr float kCapitalHeight = 0.7f;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Plain text, in the world or on a canvas. It wraps at spaces and shrinks, down to `minFontSize`,
/// until it fits its object's rectangle; on an object without a size it breaks at line feeds only.
/// Below `readableFontSize` it first reaches `spill` past each side of the rectangle, and shrinks
/// further only where a word alone is still too long.
class Text : public Renderer {
 public:
  std::string text;
  Font font = Font::Interface;
  float fontSize = 48;    ///< The height of an em in the object's space.
  float minFontSize = 0;  ///< 0: it never shrinks.
  float readableFontSize = 0;  ///< It breaks lines and takes its spill rather than go below this.
  /// Rather than go below `readableFontSize`, a line may also end at a hyphen within a word.
  bool breaksAtHyphens = false;
  float lineSpacing = 1;
  bool wraps = true;  ///< Otherwise a line may be wider than the rectangle.
  /// For a heading or a question: each paragraph on as few lines as it needs, as even as they can
  /// be, where a number or a sign ("3?", "+") stays with the word before it.
  bool balanced = false;
  Vec2 spill;  ///< How far past each side it may reach rather than shrink too far.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float outlineWidth = 0;
  Color outline;

  Text() { color = kBlack; }
  explicit Text(std::string shown) : Text() { text = std::move(shown); }

  Rect LocalBounds() const override;
  /// The font size that it is shown at, and whether even that sticks out of its rectangle.
  float ShownFontSize() const { return Laid().fontSize; }
  bool Overflows() const { return !Laid().fits; }
  /// What each of its lines shows.
  std::vector<std::string> ShownLines() const;
  /// The width of `line` in this text's font at its shown size.
  float WidthOf(const std::string& line) const;

 protected:
  struct Line {
    std::string text;
    Vec2 origin;  ///< The start of its baseline.
    float width = 0;
  };

  std::vector<Line> Lines() const;
  platform::TextMark MarkOf(std::string line) const;
  void Draw(const Brush& brush) const override;

 private:
  /// The broken lines, kept for as long as what they were made from stays the same.
  struct Layout {
    std::tuple<std::string, Font, float, float, float, bool, float, bool, bool, Vec2, Vec2>
        madeFrom;
    std::vector<Line> lines;
    Vec2 room;  ///< The size of the rectangle that they are laid in, centred on the object's.
    float fontSize = 0;
    bool fits = true;
    bool atHyphens = false;  ///< Its lines may end at a hyphen within a word.
  };

  const Layout& Laid() const;
  void Break(float size, Vec2 room) const;
  /// Below the readable size every bit counts: the largest size that fits `room`, down to
  /// `minFontSize`, rather than the next step down.
  void ShrinkToFit(Vec2 room) const;
  float LineHeight(float size) const { return 1.2f * size * lineSpacing; }

  mutable Layout layout_;
};

}  // namespace tarovin
