#pragma once

#include <string>
#include <vector>

#include "scenes/kit/basics.h"

namespace tarovin::kit {

/// A card on a board: an option, a question, a place to drop something.
struct Tile {
  enum class Look {
    Light,  ///< Paper, for pictures and ink.
    Sign,   ///< In the area's color, for a question in white.
    Dark,   ///< For texts that their template turns white and gray.
    Slot,   ///< A hollow that waits for something.
  };

  /// Has the face and no children yet, so that a template can order them as it needs to.
  Object& object;
  Box& face;
  Look look;

  /// An empty picture that fills the tile; or its upper part, to leave room for a caption.
  Image& AddPicture(bool captioned = false) const;
  /// A `Reference` of the picture's size.
  Object& AddReference(bool captioned = false) const;
  /// An empty text in the reading font that fills the tile; a caption takes its lower edge only.
  Text& AddText(float fontSize = 110) const;
  Text& AddCaption() const;
  /// A hidden ring with a pointing hand: the mark of the chosen tile.
  Object& AddMarker() const;
};

Tile MakeTile(Object& parent, const std::string& name, Vec2 at, Vec2 size, const Palette& palette,
              Tile::Look look = Tile::Look::Light);

/// `count` tiles named `name`, as the children of `parent` and around its origin.
std::vector<Tile> TileGrid(Object& parent, const std::string& name, int count, int columns,
                           Vec2 size, const Palette& palette, Tile::Look look = Tile::Look::Light,
                           Vec2 gap = {36, 40});

}  // namespace tarovin::kit
