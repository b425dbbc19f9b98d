#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/kit/tiles.h"

// Tiles for the templates that keep what moves, a word, a color or a picture, on the very object
// that is pressed.
namespace tarovin::kit {

/// Lifts `place` over its surroundings and adds a tile of `size` as a child that lies under it.
Tile TileUnder(Object& place, Vec2 at, Vec2 size, const Palette& palette,
               Tile::Look look = Tile::Look::Light);

/// A tile's marker that is seen for as long as `chosen` holds.
void MarkWhile(const Tile& tile, std::function<bool()> chosen);

/// A place for a `WordPlace`, with its `Text` and its collider: a dark card while it holds a word,
/// marked while that is picked, and a hollow while it is empty.
Object& WordTile(Object& parent, const std::string& name, Vec2 at, Vec2 size,
                 const Palette& palette, float fontSize);

/// A row of `count` of these that fills `width`, as the children of `bank`.
std::vector<Ref<Object>> WordBank(Object& bank, int count, float width, float gap,
                                  const Palette& palette, float fontSize);

/// A medal that is seen for as long as `earned` holds.
void MedalWhile(Object& parent, Vec2 at, float size, std::function<bool()> earned);
/// One that is earned once a right answer has locked `gap` by disabling its collider.
void MedalWhenLocked(Object& gap, Vec2 at, float size);

/// What comes before and after the "_" of a sentence. Throws a `Fault` unless there is just one.
std::pair<std::string, std::string> AroundBlank(const std::string& sentence);

/// A speaker, among the children of `parent`, that reads `words` aloud when it is pressed.
void ListenButton(Object& parent, const std::string& words, Vec2 at, const Palette& palette);

}  // namespace tarovin::kit
