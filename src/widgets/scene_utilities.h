#pragma once

#include "engine/object.h"
#include "engine/services.h"

namespace tarovin {

/// Keeps its object through scene loads.
class NaoDestruir : public Component {
 protected:
  void OnCreate() override { Owner().KeepThroughLoads(); }
};

/// Turns a loading icon clockwise, in game time.
class GiraLoader : public Component {
 public:
  Ref<Object> loadGif;

 protected:
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = 480;
    loadGif->rotation = std::fmod(loadGif->rotation - kDegreesPerSecond * Clock().delta, 360.0f);
  }
};

/// Destroys its object `timeToDestroy` seconds after its creation. An object that is hidden then
/// goes as soon as it is shown again.
class DestroyTimeBehaviour : public Component {
 public:
  float timeToDestroy = 0;

 protected:
  void OnCreate() override { createdAt_ = Clock().now; }
  void OnUpdate() override {
    if (Clock().now - createdAt_ >= timeToDestroy) Owner().Destroy();
  }

 private:
  double createdAt_ = 0;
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
