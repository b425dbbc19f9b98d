/*
 * Clears a pair board for another attempt, the recorded pairs first and then the tiles. The tiles
 * are gathered once, on creation, and the reset button reaches them through the object "Reset".
 */
#include "templates/choice/pair/restart.h"

#include "core/transform_extender.h"
#include "engine/scene.h"

namespace tarovin::Game::ChoosePair {

void Restarter::OnCreate() { pairs_ = Require<IPair>("Pair"); }

void Restarter::Reset() {
  pairs_->RestartPair();
  ResetObjects();
}

void Restarter::ResetObjects() {
  for (const Ref<IReset>& tile : tiles_) tile->Reset();
}

void RestartBehaviour::OnCreate() {
  // The base finds the pair collector, which Reset uses unchecked.
  Restarter::OnCreate();
  FillResetList(*Require<IGetGameObjectList>("Answers"));
}

void RestartBehaviour::FillResetList(const IGetGameObjectList& table) {
  std::vector<Ref<IReset>> tiles;
  // The slot is only the tile's child; the role is looked up on the tile.
  for (const Ref<Object>& slot : table.Get()) tiles.push_back(slot->Parent()->Get<IReset>());
  SetListReset(std::move(tiles));
}

void BtnResetBehaviour::EventMouseDown() {
  Launch(TransformExtender::PressAnimation(Owner()));
  Require<IReset>("Reset")->Reset();
}

}  // namespace tarovin::Game::ChoosePair
