#pragma once

#include "core/director.h"
#include "core/roles/template_roles.h"
#include "engine/physics.h"

namespace tarovin::Game::ChooseOptions {

/// The click adapter: while the game plays, it passes a press on its object's collider to whatever
/// plays `IEventMouseDown` on that object.
class BtnDown : public Component {
 protected:
  void OnPress() override {
    if (Director().IsPlaying()) Owner().Get<IEventMouseDown>()->EventMouseDown();
  }
};

}  // namespace tarovin::Game::ChooseOptions

namespace tarovin {

/// Makes `object` a tile or button that a new `T` answers for, through the click adapter.
template <class T>
T& OnPress(Object& object) {
  object.Add<Collider>();
  object.Add<Game::ChooseOptions::BtnDown>();
  return object.Add<T>();
}

}  // namespace tarovin
