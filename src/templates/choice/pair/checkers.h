#pragma once

#include "framework/activity/judge.h"

namespace tarovin::Game::ChoosePair {

/// Both steps of a fill: that of "ContentJson", then that of "FillContent".
void FillBoard();

/// Deals the first board, before the first frame.
class ChoosePairManager : public Component {
 protected:
  void OnStart() override { FillBoard(); }
};

/// The check button. It judges the whole board at once: right when every pair is.
class CheckContentBehaviour : public Judge, public ICheckContent, public IEventMouseDown {
 public:
  void EventMouseDown() override { Check(); }
  void Check() override;

 protected:
  /// Has the next mission dealt, or ends the activity.
  virtual void MoveOn();
};

/// The same, for a scene without a `ChoosePairManager`. It is built after the rest of the board.
class CheckContentColetivo : public CheckContentBehaviour {
 protected:
  void OnCreate() override { FillBoard(); }
};

}  // namespace tarovin::Game::ChoosePair
