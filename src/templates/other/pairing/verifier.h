#pragma once

#include "engine/scene.h"
#include "framework/activity/judge.h"

namespace tarovin {

/// The confirm button of a pair association, pressed through the click adapter: it judges all pairs
/// at once and has "Filler" deal the next mission.
class PairVerifier : public Judge, public IEventMouseDown {
 public:
  void EventMouseDown() override { VerifyContent(); }

  void VerifyContent() {
    if (!TakeLockOnPress()) return;
    const bool right = ContentVerifier();
    if (!right) BeforeMiss();
    Score(right, Require<IFillContent>("Filler"));
  }

  /// Whether every pair is right.
  virtual bool ContentVerifier() const = 0;

 protected:
  virtual void BeforeMiss() {}
};

}  // namespace tarovin
