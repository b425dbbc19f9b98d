/*
 * Makes a card as one object with a rounded box, and lets its caller hang a picture, texts and a
 * marker on it afterwards. All measures come from the tile's size, so the parts fit together at
 * any usual size without knowing of each other. `look` sets the face in `MakeTile` and is kept in
 * the tile, because the texts added later take their color from it. A `Tile` only refers to its
 * object and face: copies share them, and none may be used once the object is gone.
 */
#include "scenes/kit/tiles.h"

#include <algorithm>

namespace tarovin::kit {
namespace {

constexpr float kCaptionHeight = 64;
constexpr float kRim = 8;  // the border of a tile's face, and a little air

// Nine hundredths of the shorter side, within limits: 300 gives 27, while 100 would give 9 and is
// raised to 14, and 500 would give 45 and is cut to 36.
float MarginOf(Vec2 size) { return std::clamp(std::min(size.x, size.y) * 0.09f, 14.0f, 36.0f); }

/// The square that a tile's picture may take.
Rect PictureRoom(Vec2 size, bool captioned) {
  // A captioned tile of 300 by 364 has a margin of 27. Its picture gets min(300, 364 - 64) - 54 =
  // 246 a side and moves up by 32, half the caption's height.
  const float caption = captioned ? kCaptionHeight : 0;
  const float side = std::min(size.x, size.y - caption) - 2 * MarginOf(size);
  return Rect::Around({0, caption / 2}, {side, side});
}

Color TextColor(Tile::Look look) {
  return look == Tile::Look::Sign || look == Tile::Look::Dark ? kWhite : theme::kInk;
}

}  // namespace

Image& Tile::AddPicture(bool captioned) const {
  const Rect room = PictureRoom(object.size, captioned);
  return Picture(object, "", room.Center(), room.Size());
}

Object& Tile::AddReference(bool captioned) const {
  return Reference(object, PictureRoom(object.size, captioned).Size());
}

Text& Tile::AddText(float fontSize) const {
  const float margin = MarginOf(object.size);
  Text& text = Label(object, "Text", {}, object.size - Vec2{2 * margin, 2 * margin},
                     {.size = fontSize, .color = TextColor(look), .font = Font::Reading});
  // A word too long for the least size may take the margins, up to the tile's rim.
  text.spill = Vec2{margin, margin} - Vec2{kRim, kRim};
  return text;
}

Text& Tile::AddCaption() const {
  // On the same 300 by 364 tile this gives -182 + 13.5 + 32 + 6 = -130.5. The caption then reaches
  // up to -98.5 and stays clear of the picture, which ends at -91.
  const float y = -object.size.y / 2 + MarginOf(object.size) / 2 + kCaptionHeight / 2 + 6;
  Text& caption = Label(object, "Caption", {0, y}, {object.size.x - 36, kCaptionHeight},
                        {.size = 48, .color = TextColor(look), .font = Font::Reading});
  // The caption is 36 narrower than the tile, 18 on each side; spilling over by 10 still leaves
  // the rim of 8.
  caption.spill.x = 18 - kRim;
  return caption;
}

Object& Tile::AddMarker() const {
  // The marker stands out by 8 on each side, hence the ring's radius is 8 more than the face's,
  // which keeps their corners parallel.
  Object& marker = object.Add("Marker", {}, object.size + Vec2{16, 16});
  marker.SetActive(false);
  Ring(marker, face.radius + 8, 16, theme::kAccent);
  Badge(marker, "Badge", "hand", object.size / 2 - Vec2{10, 10}, 72);
  return marker;
}

Tile MakeTile(Object& parent, const std::string& name, Vec2 at, Vec2 size, const Palette& palette,
              Tile::Look look) {
  Object& object = parent.Add(name, at, size);
  Box& face = object.Add<Box>(kWhite, std::clamp(std::min(size.x, size.y) * 0.17f, 20.0f, 48.0f));
  face.borderWidth = 6;
  face.border = palette.main;
  // A slot lies flat, without a lip, which is why its case below sets no lip color.
  face.lipHeight = look == Tile::Look::Slot ? 0 : 12;
  switch (look) {
    case Tile::Look::Light:
      face.fillBottom = Lerp(kWhite, palette.soft, 0.6f);
      face.lip = Lerp(palette.main, palette.deep, 0.6f);
      break;
    case Tile::Look::Sign:
      face.fill = Lerp(palette.deep, palette.main, 0.2f);
      face.fillBottom = palette.deep;
      face.borderWidth = 8;
      face.border = kWhite;
      face.lip = theme::kShadow;
      break;
    case Tile::Look::Dark:
      face.fill = Lerp(palette.deep, theme::kInk, 0.75f);
      face.fillBottom = Lerp(theme::kInk, kBlack, 0.2f);
      face.lip = palette.deep;
      break;
    case Tile::Look::Slot:
      face.fill = Lerp(palette.soft, palette.main, 0.15f);
      face.fillBottom = palette.soft;
      break;
  }
  return {object, face, look};
}

std::vector<Tile> TileGrid(Object& parent, const std::string& name, int count, int columns,
                           Vec2 size, const Palette& palette, Tile::Look look, Vec2 gap) {
  std::vector<Tile> tiles;
  for (const Vec2 at : Grid(count, columns, size, gap)) {
    tiles.push_back(MakeTile(parent, name, at, size, palette, look));
  }
  return tiles;
}

}  // namespace tarovin::kit
