#pragma once

#include "core/director.h"
#include "core/transform_extender.h"
#include "framework/activity/judge.h"

namespace tarovin {

/// The base of the confirm button of a template in which the pupil makes something up, so that
/// there is no wrong answer.
class CreationConfirm : public Judge {
 protected:
  /// While the game plays, counts a hit and hands over to the `ICallObject` of `endCaller`.
  void Accept(const Object& endCaller) {
    if (!Director().IsPlaying()) return;
    Launch(TransformExtender::PressAnimation(Owner()));
    CountHit();
    Launch(endCaller.Get<ICallObject>()->GetOptions(""));
  }
};

}  // namespace tarovin
