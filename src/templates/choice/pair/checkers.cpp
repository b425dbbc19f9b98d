/*
 * Fills the pairs board and judges it as a whole, dealing again only after a hit.
 */
#include "templates/choice/pair/checkers.h"

#include "engine/scene.h"
#include "templates/choice/pair/pairs_manager.h"

namespace tarovin::Game::ChoosePair {

// The order matters: the first step supplies the content that the second puts on the board.
void FillBoard() {
  Require<IFillContent>("ContentJson")->FillContent();
  Require<IFillContent>("FillContent")->FillContent();
}

void CheckContentBehaviour::Check() {
  if (!TakeLockOnPress()) return;

  const auto reset = Require<IReset>("Reset");
  if (!Require<IPair>("Pair")->IsCorrectPair()) return CountMiss(reset);
  CountHit(reset);
  MoveOn();
}

void CheckContentBehaviour::MoveOn() {
  Advance(Require<IFillContent>("ContentJson"), Require<IFillContent>("FillContent"));
}

}  // namespace tarovin::Game::ChoosePair
