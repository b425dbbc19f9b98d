/*
 * Computes a grid's size from its active children, grows the owner to fit and then places the
 * cells in it. It starts from the children afresh each time, so repeated runs give the same
 * result.
 */
#include "engine/grid_layout.h"

#include <algorithm>

#include "engine/fault.h"

namespace tarovin {

void GridLayout::Arrange() {
  auto cells = Owner().Children();
  std::erase_if(cells, [](const Object& cell) { return !cell.IsActiveSelf(); });

  // A number of columns wins over the rows. At least 1, because it divides below.
  const int fixed = std::max(columns.value_or(rows), 1);
  const auto inGrid = [&](int along, int across) {
    const Vec2 cell{static_cast<float>(along), static_cast<float>(across)};
    return columns ? Vec2{cell.y, cell.x} : cell;
  };
  const Vec2 pitch = cellSize + spacing;
  // Rounded up: 7 cells with 3 to a line need (7 + 2) / 3 = 3 lines. An empty grid keeps the room
  // of one cell.
  const int lines = std::max((Count(cells) + fixed - 1) / fixed, 1);
  const Vec2 block = inGrid(lines, std::clamp(Count(cells), 1, fixed)) * pitch - spacing;
  const Vec2 needed = block + padding * 2;
  Owner().size = {std::max(needed.x, minSize.x), std::max(needed.y, minSize.y)};
  const Vec2 margin = (Owner().size - block) / 2;

  const Rect rect = Owner().LocalRect();
  for (int i = 0; i < Count(cells); ++i) {
    Object& cell = cells[i];
    const Vec2 offset = margin + inGrid(i / fixed, i % fixed) * pitch + cellSize / 2;
    // The y axis points up, so rows are counted down from the top edge.
    cell.position = {rect.x + offset.x,
                     rect.Max().y - offset.y + (i % 2 == 0 ? -stagger : stagger)};
    cell.size = cellSize;
  }
}

}  // namespace tarovin
