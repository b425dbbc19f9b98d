#pragma once

#include <vector>

#include "scenes/kit/activity_frame.h"
#include "templates/choice/btn_down.h"
#include "templates/choice/pair/tiles.h"

namespace tarovin {

/// What all pair boards have: two rows of tiles on the activity's setting, the pair collector and
/// the button that starts the pairing over.
class PairBoard {
 public:
  using Look = kit::Tile::Look;

  /// A tile with its empty picture, which is its first child, and its empty text.
  struct Cell {
    kit::Tile tile;
    Image& picture;
    Text& text;
  };

  PairBoard(SceneBuilder& scene, const ActivityEntry& activity, Look upperRow = Look::Light,
            Look lowerRow = Look::Light);

  /// Gives `cell` its tile component, and the ring and the number that show its pair.
  template <class T>
  T& AddSelector(const Cell& cell) const {
    T& selector = OnPress<T>(cell.tile.object);
    AddMarks(cell.tile, selector);
    return selector;
  }

  /// The tick, answered by a new `T`.
  template <class T>
  T& AddCheckButton() const {
    return OnPress<T>(kit::ConfirmFace(scene));
  }

  SceneBuilder& scene;
  const kit::Frame frame;
  const int pairs;
  Object& answers;
  /// The upper row, then the lower one.
  std::vector<Cell> cells;
  /// What pictures are sized against.
  Ref<Object> reference;

 private:
  void AddMarks(const kit::Tile& tile, Game::ChoosePair::PairTile& selector) const;

  const bool lettersPairs_;
};

}  // namespace tarovin
