#pragma once

#include "engine/object.h"
#include "platform/media.h"

namespace tarovin {

/// Plays the intro video as soon as it is created, until its end or a touch, and then hands over to
/// the start-up loader.
class PlayVinheta : public Component {
 public:
  /// Both are hidden until then.
  Ref<Object> bundleLoader;
  Ref<Object> loadingCircle;

  /// Stops `player`, when one is given, and switches the loader on.
  void LoadSceneFromSerial(platform::Video* player = nullptr);

 protected:
  void OnCreate() override { Launch(HandheldPlay()); }

 private:
  Routine HandheldPlay();
};

}  // namespace tarovin
