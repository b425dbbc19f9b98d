#pragma once

#include <optional>

#include "engine/object.h"

namespace tarovin {

/// Lays its object's active children out in cells from the upper left corner, and sizes its object
/// to hold them. Give the object a pivot at that corner, or at its left edge, to scroll it.
class GridLayout : public Component {
 public:
  Vec2 cellSize;
  Vec2 spacing;
  Vec2 padding;  ///< On each side.
  /// With a number of rows it fills column by column; with a number of columns, row by row.
  int rows = 1;
  std::optional<int> columns;

  /// Runs by itself before each frame is drawn.
  void Arrange();

 protected:
  void OnStart() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

}  // namespace tarovin
