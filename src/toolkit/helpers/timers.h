#pragma once

#include "engine/object.h"
#include "engine/services.h"

// Objects that go or hide on a timer, for scenes that want one.
namespace tarovin {

/// Destroys its object `timeToDestroy` seconds after its creation, also if it is hidden by then.
class DestroyTimeBehaviour : public Component {
 public:
  float timeToDestroy = 0;

 protected:
  void OnCreate() override { Owner().Destroy(timeToDestroy); }
};

inline Routine HideAfter(Ref<Object> object, float seconds) {
  co_await Seconds(seconds);
  object->SetActive(false);
}

/// Hides its object, a particle effect, 2 s after each showing.
class DeleteParticle : public Component {
 public:
  void Off() { Owner().SetActive(false); }

 protected:
  void OnEnable() override { Launch(HideAfter(Owner(), /*seconds=*/2)); }
};

/// Hides its object `timeToDisable` seconds after a call. A hidden object ignores the call.
class ObjectDisabler : public Component {
 public:
  float timeToDisable = 0;

  void CallDisable() { Launch(HideAfter(Owner(), timeToDisable)); }
};

}  // namespace tarovin
