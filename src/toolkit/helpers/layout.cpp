/*
 * Lays out objects in grids, draws a random route through such a grid, and changes or finds
 * objects below a parent. Both `buildMatriz` forms share `BuildGrid` and differ in the name
 * separator and in whether the caller receives the cells. Rows count downward, so a higher row
 * means a lower y.
 */
#include "toolkit/helpers/layout.h"

#include "core/transform_extender.h"
#include "toolkit/helpers/ui_setup.h"

namespace tarovin::Velko_GM {
namespace {

Object& BuildGrid(int rows, int columns, const Prefab& prefab, ObjectGrid& cells, float offset,
                  const char* separator) {
  Object& panel = NewObject("PainelMatrix");
  // A negative count would turn into a huge unsigned size, so it is raised to 0 and gives an empty
  // panel.
  cells.assign(std::max(rows, 0), {});
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Object& copy = Instantiate(prefab, panel);
      copy.name = fmt::format("{}{}{}", row, separator, column);
      copy.rotation = 0;
      // Measured after the rotation is reset, and from each copy itself, so an even grid needs
      // copies of equal size. At size 1 by 1 and offset 0.5, row 1 and column 2 lie at (3, -1.5).
      const Vec2 step = copy.Get<Renderer>()->WorldBounds().Size() + Vec2{offset, offset};
      copy.position = step * Vec2{static_cast<float>(column), static_cast<float>(-row)};
      cells[row].emplace_back(copy);
    }
  }
  return panel;
}

std::vector<Ref<Image>> PicturesBelow(Object& parent) {
  auto pictures = parent.GetAll<Image>(true);
  std::erase_if(pictures, [&](const auto& picture) { return &picture->Owner() == &parent; });
  return pictures;
}

}  // namespace

Ref<Object> _createBoard(Ref<Object> board, const std::vector<Ref<Object>>& objects,
                         Vec2 lineColumn) {
  const auto rows = static_cast<int>(lineColumn.x);
  const auto columns = static_cast<int>(lineColumn.y);
  // The canvas test comes first because the code below reads the board's rectangle. Zero columns
  // pass only with an empty list, and then the loop that divides by `columns` doesn't run.
  if (!_isCanvasObj(board) || rows * columns != Count(objects)) {
    LogInfo("{}", _isCanvasObj(board) ? "QUANTIDADE DIFERENTE" : "NAO E CANVAS");
    return {};
  }

  const Vec2 cell{board->size.x / lineColumn.y, board->size.y / lineColumn.x};
  const Vec2 topLeft{board->LocalRect().x, board->LocalRect().Max().y};
  for (int i = 0; i < Count(objects); ++i) {
    const int row = i / columns;
    // The half steps aim at the middle of a cell. With 3 columns, object 4 is in row 1 and column
    // 1, so its place is {1.5, -1.5} cells from the top left corner.
    const Vec2 place{static_cast<float>(i % columns) + 0.5f, static_cast<float>(-row) - 0.5f};
    Object& object = *objects[i];
    object.size = cell;
    SetParent(object, *board, topLeft + cell * place);
    object.layer = "UI";
  }
  return board;
}

Object& buildMatriz(int sizeX, int sizeY, const Prefab& prefab, float offset) {
  ObjectGrid cells;
  return BuildGrid(sizeX, sizeY, prefab, cells, offset, "");
}

Object& buildMatriz(int sizeX, int sizeY, const Prefab& prefab, ObjectGrid& cells, float offset) {
  return BuildGrid(sizeX, sizeY, prefab, cells, offset, "-");
}

std::vector<std::string> matriz_setRoute(int rows, int coluns) {
  std::vector<std::string> route;
  if (rows < 1 || coluns < 1) return route;
  for (int row = 0, column = 0; row < rows - 1 || column < coluns - 1;) {
    // In the last row the only way is right, and in the last column down, so the walk can't leave
    // the grid and ends at the last cell.
    const bool right = row == rows - 1 || (column < coluns - 1 && RandomInt(0, 2) == 1);
    ++(right ? column : row);
    route.push_back(fmt::format("{}{}", row, column));
  }
  // The first cell is never added and the last is removed here, so a 2 by 2 grid gives just "01"
  // or "10". A 1 by 1 grid has no steps, hence the test for empty.
  if (!route.empty()) route.pop_back();
  return route;
}

Ref<Object> findChildObject(Ref<Object> parent, const std::string& name) {
  if (!parent) {
    LogInfo("Pai inválido!");
    return {};
  }
  Ref<Object> found;
  parent->Visit(true, [&](Object& object) {
    // The visit runs on after a match, so `!found` is what keeps the first one.
    if (!found && object.name == name && &object != parent.Pointer()) found = object;
  });
  if (!found) LogInfo("Child.GameObject.name.Equal({}); Não foi encontrado!", name);
  return found;
}

void loopSortingOrder(Object& parent, int order) {
  for (const auto& picture : PicturesBelow(parent)) picture->sortingOrder = order;
}

void loopSpriteRenderer(Object& parent, const Sprite& sprite) {
  for (const auto& picture : PicturesBelow(parent)) picture->sprite = sprite;
}

void ChangeSortingLayer(Object& object, const std::string& layerName) {
  for (const auto& renderer : object.GetAll<Renderer>(true)) renderer->sortingLayer = layerName;
}

Routine _moveObject(Ref<Object> object, Vec2 destination, float rate) {
  co_await TransformExtender::MovePositionTowards(object, destination, rate);
  co_await NextFrame();
}

Routine _destroyMe(Ref<Object> object) {
  if (object) object->Destroy();
  co_await Seconds(0.1);
}

}  // namespace tarovin::Velko_GM
