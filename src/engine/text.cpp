/*
 * Breaks a text into lines, finds a font size at which they fit the object's rectangle, and places
 * them. Everything that shows or measures the text goes through Laid, which redoes the layout only
 * when one of its inputs has changed. Laid tries sizes and rooms by calling Break, and each call
 * overwrites the lines, size, room and fit in layout_, so the last one counts. Lines then turns
 * that layout into baselines for drawing and bounds.
 */
#include "engine/text.h"

#include "engine/line_breaker.h"
#include "engine/services.h"
#include "engine/strings.h"

namespace tarovin {
namespace {

constexpr float kShrinkStep = 0.94f;

// Cuts between code points. A piece takes its first character even if that alone is too wide, so
// no character is lost and the loop always moves on.
template <class Measure>
std::vector<std::string> CutToWidth(const std::string& line, float width, Measure widthOf) {
  std::vector<std::string> pieces(1);
  for (const std::string& character : Characters(line)) {
    if (!pieces.back().empty() && widthOf(pieces.back() + character) > width) pieces.emplace_back();
    pieces.back() += character;
  }
  return pieces;
}

}  // namespace

const Text::Layout& Text::Laid() const {
  // Whatever the layout depends on must be listed here, in the order of Layout::madeFrom; a field
  // left out would leave old lines on show after a change.
  const auto madeFrom = std::tie(text, font, fontSize, minFontSize, readableFontSize,
                                 breaksAtHyphens, lineSpacing, wraps, balanced, Owner().size, spill);
  if (layout_.madeFrom == madeFrom) return layout_;
  layout_.madeFrom = madeFrom;

  // Steps down by 6 percent and ends exactly on `least`: from 48 to 40 it tries 45.12, 42.41 and
  // 40. A `least` of 0 means no shrinking.
  const auto shrinkTo = [&](float least, Vec2 room) {
    while (!layout_.fits && least > 0 && layout_.fontSize > least) {
      Break(std::max(layout_.fontSize * kShrinkStep, least), room);
    }
  };
  const float readable = minFontSize > 0 ? std::max(minFontSize, readableFontSize) : 0;
  layout_.atHyphens = false;
  Break(fontSize, Owner().size);
  shrinkTo(readable, Owner().size);
  if (!layout_.fits && breaksAtHyphens) {
    // Break reads this flag, so it is set first. The size starts again from the full one, as the
    // new break points may let a larger size fit.
    layout_.atHyphens = true;
    Break(fontSize, Owner().size);
    shrinkTo(readable, Owner().size);
  }
  // Keeps the size reached so far and only widens the room, by the spill on both sides.
  if (!layout_.fits && (spill.x > 0 || spill.y > 0)) Break(layout_.fontSize, Owner().size + spill * 2);
  if (readable > 0) {
    ShrinkToFit(layout_.room);
  } else {
    shrinkTo(minFontSize, layout_.room);
  }
  if (!layout_.fits && minFontSize > 0 && Owner().size.x > 0) {
    // It still counts as overflowing, but a word that cannot shrink further is cut into lines.
    const auto widthOf = [&](const std::string& line) {
      return Platform().painter.TextWidth(font, line) * layout_.fontSize;
    };
    // Takes the lines out first, since the loop refills the same list. `fits` stays false.
    for (const Line& line : std::exchange(layout_.lines, {})) {
      for (const std::string& piece : CutToWidth(line.text, layout_.room.x, widthOf)) {
        layout_.lines.push_back({piece, {}, widthOf(piece)});
      }
    }
  }
  return layout_;
}

// Expects a layout that does not fit at its present size, which becomes the upper bound. If even
// `minFontSize` fails, the layout stays at that size.
void Text::ShrinkToFit(Vec2 room) const {
  if (layout_.fits) return;
  float tooLarge = layout_.fontSize;
  Break(minFontSize, room);
  if (!layout_.fits) return;
  // Whether it fits need not follow the size exactly, as its lines may break elsewhere: the size
  // that it ends on is one that fits.
  float fitting = minFontSize;
  // Halves the gap each time: between 20 and 30 it takes eight rounds to get within 0.05.
  while (tooLarge - fitting > 0.05f) {
    const float middle = (fitting + tooLarge) / 2;
    Break(middle, room);
    (layout_.fits ? fitting : tooLarge) = middle;
  }
  // The last size tried may have been one that failed, so the lines are made once more.
  Break(fitting, room);
}

void Text::Break(float size, Vec2 room) const {
  // TextWidth gives the width at size 1, which scales with the size.
  const auto widthOf = [&](const std::string& line) {
    return Platform().painter.TextWidth(font, line) * size;
  };

  std::vector<Line> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    if (!wraps || room.x <= 0) {
      lines.push_back({paragraph});
      continue;
    }
    auto words = balanced ? WordsKeepingSigns(paragraph) : Split(paragraph, ' ');
    if (layout_.atHyphens) words = CutAtHyphens(words);
    auto broken = balanced ? EvenLines(words, room.x, widthOf) : FilledLines(words, room.x, widthOf);
    for (std::string& line : broken) lines.push_back({std::move(line)});
  }

  // The first line needs its letters' height only, not its leading.
  const float height = size + LineHeight(size) * static_cast<float>(lines.size() - 1);
  // A room without height or width sets no limit in that direction.
  layout_.fits = room.y <= 0 || height <= room.y;
  for (Line& line : lines) {
    line.width = widthOf(line.text);
    if (room.x > 0 && line.width > room.x) layout_.fits = false;
  }
  layout_.lines = std::move(lines);
  layout_.fontSize = size;
  layout_.room = room;
}

std::vector<Text::Line> Text::Lines() const {
  // Laid comes first: it brings layout_ up to date, and the lines below read the size and room
  // from there.
  std::vector<Line> lines = Laid().lines;
  const float size = layout_.fontSize;
  const Rect room = Rect::Around(Owner().LocalRect().Center(), layout_.room);
  // Left, Center and Right become 0, 0.5 and 1: the share of the free width that goes before the
  // line.
  const float across = static_cast<float>(align) / 2;
  const float down = static_cast<float>(verticalAlign) / 2;

  const float height = size + LineHeight(size) * static_cast<float>(lines.size() - 1);
  const float top = room.Max().y - (room.height - height) * down;
  // Centers the capitals in the em: at size 100 the baseline is 85 below the top, and capitals 70
  // high leave 15 above and below. LocalBounds undoes the same offset.
  float baseline = top - size * (1 + kCapitalHeight) / 2;
  for (Line& line : lines) {
    line.origin = {room.x + (room.width - line.width) * across, baseline};
    baseline -= LineHeight(size);
  }
  return lines;
}

Rect Text::LocalBounds() const {
  const auto lines = Lines();
  const float size = layout_.fontSize;
  const auto boundsOf = [&](const Line& line) {
    return Rect{line.origin.x, line.origin.y - size * (1 - kCapitalHeight) / 2, line.width, size};
  };
  Rect bounds = boundsOf(lines.front());
  for (const Line& line : lines) bounds = bounds.Union(boundsOf(line));
  return bounds;
}

std::vector<std::string> Text::ShownLines() const {
  std::vector<std::string> shown;
  for (const Line& line : Laid().lines) shown.push_back(line.text);
  return shown;
}

float Text::WidthOf(const std::string& line) const {
  return Platform().painter.TextWidth(font, line) * ShownFontSize();
}

platform::TextMark Text::MarkOf(std::string line) const {
  return {std::move(line), font, ShownFontSize(), color, outlineWidth, outline};
}

void Text::Draw(const Brush& brush) const {
  if (text.empty()) return;
  for (Line& line : Lines()) {
    if (!line.text.empty()) brush.Text(MarkOf(std::move(line.text)), line.origin, line.width);
  }
}

}  // namespace tarovin
