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

}  // namespace tarovin
