#include "framework/activity/mission.h"
#include "support/solver.h"
#include "templates/other/logic/containers.h"
#include "templates/other/logic/holders.h"

namespace tarovin {
namespace {

using namespace Game::LogicSprite;

/// Picks up the document's item of that index.
void Pick(const Play& play, int item) {
  for (const Object& slot : PlacesOf(kTray)) {
    if (PictureOf(slot) == At(CurrentMission().GetRespostasSprs(), item)) return play.app.Tap(slot);
  }
  throw Fault("item {} is not on the tray", item);
}

/// Extends `square`, an item a cell, until every row and column holds each item once and the givens
/// are where they are shown. That keeps the rule of either variant.
bool CompleteSquare(std::vector<int>& square, const Places& cells) {
  const auto& pictures = CurrentMission().GetRespostasSprs();
  const int side = Count(pictures);
  const int next = Count(square);
  if (next == Count(cells)) return true;

  const Sprite given = PictureOf(cells[next]);
  for (int item = 0; item < side; ++item) {
    bool fits = !given || given == pictures[item];
    for (int i = 0; i < next; ++i) {
      if (square[i] == item && (i / side == next / side || i % side == next % side)) fits = false;
    }
    if (!fits) continue;
    square.push_back(item);
    if (CompleteSquare(square, cells)) return true;
    square.pop_back();
  }
  return false;
}

const SolverFor kLogic("logic", [](const Play& play) {
  return play.AnswerAll([&](bool right) {
    const Places cells = PlacesOf(kGrid);
    std::vector<int> square;
    if (!CompleteSquare(square, cells)) throw Fault("the givens leave no solution");

    const int side = Count(CurrentMission().GetRespostasSprs());
    for (int item = 0; item < side; ++item) {
      Pick(play, item);
      for (int i = 0; i < Count(cells); ++i) {
        // The mistake is a column of each item.
        const bool belongs = (right ? square[i] : i % side) == item;
        if (belongs && !PictureOf(cells[i])) play.app.Tap(cells[i].get());
      }
    }
    play.Confirm();
  });
});

// A document lists each chain in its order. The mistake is to build it backwards.
const SolverFor kFoodChain("food-chain", [](const Play& play) {
  return play.AnswerAll([&](bool right) {
    const Places boxes = PlacesOf(kGrid);
    for (int i = 0; i < Count(boxes); ++i) {
      Pick(play, right ? i : Count(boxes) - 1 - i);
      play.app.Tap(boxes[i].get());
    }
    play.LookAfter(0.2, fmt::format("mission{}", Play::Hits() + 1));
    play.Confirm();
  });
});

}  // namespace
}  // namespace tarovin
