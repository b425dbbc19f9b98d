#pragma once

#include <vector>

#include "templates/choice/pools.h"

namespace tarovin::Game::ChooseOptions {

/// On "ElementsSprite": the answer pictures of a mission, in their authored order. Unlike the pools
/// of bingo it leaves the game state alone, and a checker can move it on to the next mission.
class ElementsSprite : public Pool<IElementSprite> {
 public:
  /// Only the list of all elements follows the mission.
  void GetMission() { Reread(); }

  std::vector<Sprite>& GetCurrentRemovedElements() override { return m_RemovedElements; }
  Sprite GetQuestion() override { return CurrentMission().GetPerguntaSpr(); }

 protected:
  std::vector<Sprite> Build(Missao& mission) override { return mission.GetRespostasSprs(); }
  bool OpensPlay() const override { return false; }
};

}  // namespace tarovin::Game::ChooseOptions
