/*
 * Judges the logic grid, and searches for a solution to tell whether a deal can be solved. Both
 * rest on the same two tests: each text of the tray occurs in the grid, and each cell passes its
 * own check. The search works on the real cells, writing only their texts and blanking them again
 * on its way back.
 */
#include "templates/other/logic/checks.h"

#include <algorithm>

#include "core/director.h"
#include "core/event_list.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "templates/other/logic/holders.h"

namespace tarovin::Game::LogicSprite {
namespace {

bool UsesWholeTray() {
  const Places slots = PlacesOf(kTray);
  const Places cells = PlacesOf(kGrid);
  return std::all_of(slots.begin(), slots.end(), [&](const Object& slot) {
    // Items are matched by text, so a single cell accounts for all tray slots that share its text.
    return std::any_of(cells.begin(), cells.end(),
                       [&](const Object& cell) { return TextOf(cell) == TextOf(slot); });
  });
}

bool NeighborHolds(const Object& cell, const std::string& text) {
  const auto neighbors = cell.Get<IGetTransformList>()->GetTransformList();
  return std::any_of(neighbors.begin(), neighbors.end(),
                     [&](const auto& neighbor) { return TextOf(*neighbor) == text; });
}

/// Whether the cells from `next` on can be filled with `texts` so that the grid is right.
bool CanComplete(const Places& cells, int next, const std::vector<std::string>& texts) {
  // With two open cells side by side and the texts "a" and "b", "a" twice is cut off early, and
  // "a" then "b" gets here and passes.
  if (next == Count(cells)) return UsesWholeTray() && AllCellsPass();
  const Object& cell = cells[next];
  if (IsGiven(cell)) return CanComplete(cells, next + 1, texts);

  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    // Earlier cells hold their trial texts and later open ones are blank, so a clash ends this
    // branch before the rest is filled.
    if (NeighborHolds(cell, text)) return false;
    cell.Get<IString>()->SetString(text);
    const bool completes = CanComplete(cells, next + 1, texts);
    // The cell is blanked after success too. A text left behind would make `NeighborHolds` refuse
    // texts in later attempts.
    cell.Get<IString>()->SetString("");
    return completes;
  });
}

}  // namespace

bool CheckAnswer::Check() {
  const std::string own = TextOf(Owner());
  return std::all_of(m_otherRef.begin(), m_otherRef.end(), [&](const auto& neighbor) {
    const std::string other = TextOf(*neighbor);
    return !own.empty() && !other.empty() && own != other;
  });
}

std::vector<Ref<Object>> ReturnArrayObjectsCheck::Get() const {
  auto objects = Owner().Get<IGetTransformList>()->GetTransformList();
  objects.insert(objects.begin(), Owner());
  return objects;
}

void CheckContent::Check() {
  if (!Director().IsPlaying()) return;
  Launch(TransformExtender::PressAnimation(button));

  // The result is kept because it also decides what shakes: the tray when an item is missing from
  // the grid, otherwise the grid.
  const bool usesWholeTray = UsesWholeTray();
  if (usesWholeTray && AllCellsPass()) {
    Require<IContainer>(kGrid)->WinContainer();
    Launch(Events()._evento_updateCorrect.Raise());
  } else {
    Require<IContainer>(usesWholeTray ? kGrid : kTray)->ErrorContainer();
    Launch(Events()._evento_updateWrong.Raise());
  }
}

// Each text stays available for every cell, so one item can fill several cells that are not
// neighbors.
bool CheckContent::CanBeSolved() const { return CanComplete(PlacesOf(kGrid), 0, TrayTexts()); }

}  // namespace tarovin::Game::LogicSprite
