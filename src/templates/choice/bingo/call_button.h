#pragma once

#include "core/roles/template_roles.h"
#include "engine/object.h"

// What sets a caller, a component that plays `ICallObject`, to work.
namespace tarovin {

/// Makes the first call as soon as the scene starts.
class InitializateGame : public Component {
 public:
  Ref<Object> callObject;

 protected:
  void OnStart() override { Launch(callObject->Get<ICallObject>()->GetOptions("")); }
};

namespace Game::Bingo {

/// A call button. Bind a `Button` of the same object to `GetOption`.
class BtnDown : public Component {
 public:
  /// Runs the caller on `target` after the press animation. It does nothing unless the game plays,
  /// or while any call button is still animating.
  void GetOption(Ref<Object> target);

 private:
  Routine ButtonAction(Ref<Object> target);
};

}  // namespace Game::Bingo
}  // namespace tarovin
