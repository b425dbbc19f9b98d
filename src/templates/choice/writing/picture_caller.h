#pragma once

#include "templates/choice/pools.h"

// Writing about pictures: the questions are drawn from one pool, whatever the missions are.
namespace tarovin {

/// The pool of pictures to write about. It leaves the game state alone.
class ElementWriting : public Game::Bingo::ElementsSprite {
 public:
  /// Only the list of all elements follows the mission.
  void GetMission() { Reread(); }

 protected:
  bool OpensPlay() const override { return false; }
};

namespace Game::Bingo {

/// Shows the pool's next picture; once there is none, an end object takes the board's place. Unlike
/// a bingo's caller it neither pauses nor scores: the Enter key does both.
class CallObjectEscrita : public Component, public ICallObject {
 public:
  /// The objects that play `IElementSprite` and `ISprite`.
  Ref<Object> m_IElement;
  Ref<Object> m_board;
  /// The end object.
  Ref<Object> m_sprite;

  Routine GetOptions(std::string option) override;
};

}  // namespace Game::Bingo
}  // namespace tarovin
