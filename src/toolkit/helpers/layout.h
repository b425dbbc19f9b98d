#pragma once

#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/scene.h"

// Grids of objects, walks through the scene tree, and two small routines.
namespace tarovin::Velko_GM {

using ObjectGrid = std::vector<std::vector<Ref<Object>>>;

/// Fills `board` with `lineColumn.x` rows of `lineColumn.y` objects. Logs and gives nothing when
/// the board has no rectangle or the number of objects is another.
Ref<Object> _createBoard(Ref<Object> board, const std::vector<Ref<Object>>& objects,
                         Vec2 lineColumn);

/// A new "PainelMatrix" with `sizeX` rows of `sizeY` copies, `offset` apart. The copy in row 1 and
/// column 2 is named "12", or "1-2" by the form that also stores the copies in `cells`.
Object& buildMatriz(int sizeX, int sizeY, const Prefab& prefab, float offset = 0);
Object& buildMatriz(int sizeX, int sizeY, const Prefab& prefab, ObjectGrid& cells,
                    float offset = 0);

/// The cells, as row and column, of a random way down and right between the first and the last.
std::vector<std::string> matriz_setRoute(int rows, int coluns);

/// The first descendant of that name. Logs when there is none.
Ref<Object> findChildObject(Ref<Object> parent, const std::string& name);

/// These two change the pictures of all descendants, but not that of `parent`.
void loopSortingOrder(Object& parent, int order);
void loopSpriteRenderer(Object& parent, const Sprite& sprite);
/// For the renderers of `object` and all its descendants.
void ChangeSortingLayer(Object& object, const std::string& layerName);

/// Takes the local position to `destination` at `rate` a second, and ends a frame after it arrives.
Routine _moveObject(Ref<Object> object, Vec2 destination, float rate);
/// Destroys the object and waits until it is surely gone.
Routine _destroyMe(Ref<Object> object);

}  // namespace tarovin::Velko_GM
