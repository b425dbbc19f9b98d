/*
 * Builds tiles whose changing part, a text or a collider, sits on the pressed object itself, while
 * the card that is seen hangs below it as a child of lower depth. What shows is decided by
 * conditions given to `ShownWhile`, which read the word, its color or the collider's state. A
 * template therefore changes only those, and card, marker and medal follow. `WordBank` repeats
 * `WordTile`, which stacks two tiles from `TileUnder`.
 */
#include "scenes/kit/movable_tiles.h"

#include "framework/audio/voice_button.h"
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
  // `AddMarker` hands the marker over inactive. It is activated here, so that from now on `chosen`
  // alone decides whether it is seen.
  marker.SetActive(true);
  marker.depth = 2;
  marker.Add<ShownWhile>(std::move(chosen));
}

Object& WordTile(Object& parent, const std::string& name, Vec2 at, Vec2 size,
                 const Palette& palette, float fontSize) {
  const Ref<Text> word = Label(parent, name, at, size - Vec2{28, 16},
                               {.size = fontSize, .color = kWhite, .font = Font::Reading});
  Object& place = word->Owner();
  // The text's own area is 28 by 16 smaller than the card, so the collider gets a rectangle of its
  // own: the card's full width, and at least the smallest control's height.
  place.Add<Collider>().rect =
      Rect::Around({}, {size.x, std::max(size.y, theme::kSmallestControl)});

  // The hollow has no condition and stays; the dark card covers it for as long as the word is not
  // empty.
  TileUnder(place, {}, size, palette, Tile::Look::Slot);
  const Tile card = TileUnder(place, {}, size, palette, Tile::Look::Dark);
  card.object.Add<ShownWhile>([word] { return !word->text.empty(); });
  MarkWhile(card, [word] { return word->color == kGray; });
  return place;
}

std::vector<Ref<Object>> WordBank(Object& bank, int count, float width, float gap,
                                  const Palette& palette, float fontSize) {
  const Vec2 card = CellSize({width, theme::kSmallestAnswer}, count, 1, {gap, 0});
  std::vector<Ref<Object>> words;
  for (const Vec2 at : Grid(count, count, card, {gap, 0})) {
    words.emplace_back(WordTile(bank, "Word", at, card, palette, fontSize));
  }
  return words;
}

void MedalWhile(Object& parent, Vec2 at, float size, std::function<bool()> earned) {
  Object& medal = Picture(parent, "Ui/medal-check", at, {size, size}).Owner();
  medal.depth = 2;
  medal.Add<ShownWhile>(std::move(earned));
}

void MedalWhenLocked(Object& gap, Vec2 at, float size) {
  MedalWhile(gap, at, size, [collider = gap.Get<Collider>()] { return !collider->IsEnabled(); });
}

std::pair<std::string, std::string> AroundBlank(const std::string& sentence) {
  const auto parts = Split(sentence, '_');
  // "A _ B" gives two parts. No blank gives one and two blanks give three, and both throw.
  if (parts.size() != 2) throw Fault("the sentence \"{}\" needs one blank", sentence);
  return {parts[0], parts[1]};
}

void ListenButton(Object& parent, const std::string& words, Vec2 at, const Palette& palette) {
  Object& button = parent.Add("Listen", at, {theme::kSmallestControl, theme::kSmallestControl});
  Object& script = button.Add("Script");
  // Inactive, because this text is only the store that `content` reads from and is not meant to be
  // seen.
  script.SetActive(false);
  button.Add<Collider>();
  button.Add<CallNameQuestionString>().content = script.Add<Text>(words);
  // The speaker is all there is to see of this button: as big as what a finger hits.
  SpeakerKey(button, {}, button.size.x, palette);
}

}  // namespace tarovin::kit
