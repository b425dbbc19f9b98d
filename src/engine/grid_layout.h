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
  /// Cells that need less room than this stand in its middle.
  Vec2 minSize;
  /// Even cells stand this much lower and odd ones this much higher.
  float stagger = 0;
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
