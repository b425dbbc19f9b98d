#pragma once

#include "framework/activity/runtime.h"

namespace tarovin::Game::LogicSprite {

/// What the logic grid and the food chain do at each of the runtime's hooks. The first mission's
/// question, "tray,grid", numbers the two layouts that the whole round is dealt into.
class LActivityManager : public NeltoExtensionActivityConfiguration {
 public:
  /// The object that plays `IFeedBack`.
  Ref<Object> feedback;

  Routine startUpInitial() override;
  Routine startUpEnd() override;
  Routine updateCorrectInitial() override;
  Routine updateCorrectEnd() override;
  Routine updateWrongInitial() override;
  Routine updateWrongEnd() override;

  /// Empties the cells that are not givens. What the pupil has picked up stays.
  void ResetError();

 protected:
  void OnStart() override;

 private:
  Ref<IFeedBack> feedback_;
  Ref<IFillContent> filler_;
};

}  // namespace tarovin::Game::LogicSprite
