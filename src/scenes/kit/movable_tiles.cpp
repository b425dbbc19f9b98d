#include "scenes/kit/movable_tiles.h"

#include "scenes/kit/activity_frame.h"
#include "widgets/shown_while.h"

namespace tarovin::kit {

Tile TileUnder(Object& place, Vec2 at, Vec2 size, const Palette& palette, Tile::Look look) {
  const Tile tile = MakeTile(place, "Tile", at, size, palette, look);
  place.depth = 1;
  tile.object.depth = -1;
  return tile;
}

void MarkWhile(const Tile& tile, std::function<bool()> chosen) {
  Object& marker = tile.AddMarker();
  marker.SetActive(true);
  marker.depth = 2;
  marker.Add<ShownWhile>().condition = std::move(chosen);
}

Object& WordTile(Object& parent, const std::string& name, Vec2 at, Vec2 size,
                 const Palette& palette, float fontSize) {
  const Ref<Text> word = Label(parent, name, at, size - Vec2{28, 16},
                               {.size = fontSize, .color = kWhite, .font = Font::Reading});
  Object& place = word->Owner();
  place.Add<Collider>().rect =
      Rect::Around({}, {size.x, std::max(size.y, theme::kSmallestControl)});

  TileUnder(place, {}, size, palette, Tile::Look::Slot);
  const Tile card = TileUnder(place, {}, size, palette, Tile::Look::Dark);
  card.object.Add<ShownWhile>().condition = [word] { return !word->text.empty(); };
  MarkWhile(card, [word] { return word->color == kGrey; });
  return place;
}

void MedalWhenLocked(Object& gap, Vec2 at, float size) {
  Object& medal = Picture(gap, "Ui/medal-check", at, {size, size}).Owner();
  medal.depth = 2;
  medal.Add<ShownWhile>().condition = [collider = gap.Get<Collider>()] {
    return !collider->IsEnabled();
  };
}

void ListenButton(Object& parent, const std::string& words, Vec2 at, const Palette& palette) {
  Object& button = parent.Add("Listen", at, {theme::kSmallestControl, theme::kSmallestControl});
  Object& script = button.Add("Script");
  script.SetActive(false);
  ReadAloud(button, script.Add<Text>(words), palette);
  if (const Ref<Object> speaker = button.FindChild("Speaker")) speaker->position = {};
}

}  // namespace tarovin::kit
