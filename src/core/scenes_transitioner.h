#pragma once

#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/renderer.h"
#include "engine/scene.h"

namespace tarovin {

/// Every change of screen goes through here: it stops the game, covers the screen, loads, waits for
/// the new screen to be built, uncovers it and starts the game again.
///
/// It sits on "MaskCanvas", which it keeps through scene loads, beside an animator with the
/// triggers "in" and "out" that drive the alpha of child 0.
class ScenesTransitioner : public Component {
 public:
  static Ref<ScenesTransitioner> OnMaskCanvas() {
    return Require<ScenesTransitioner>("MaskCanvas");
  }

  /// Set by a screen while it fetches or builds its content, and cleared by it on every path, or
  /// here when the screen is left.
  bool haveToUnload = false;

  /// Does nothing while the game is stopped, so of two calls the first decides. A call that is let
  /// through while another is under way, since a popup paused the game meanwhile, overrules that
  /// one, and so does a load that goes around it. The component that launches it must live for the
  /// half second until the load.
  static Routine LoadScene(std::string scene, LoadSceneMode mode = LoadSceneMode::Single);
  /// The same for a load that must not be dropped: until the game plays, it looks again `every` so
  /// many seconds, or every frame.
  static Routine LoadSceneWhenPlaying(std::string scene, double every = 0);
  /// The same, where a paused game will do too.
  static Routine LoadSceneWhenFree(std::string scene);

  /// The mask alone, for a change of panels within a scene.
  static void CoverScreen();
  static void UncoverScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Routine LoadSceneWhen(std::function<bool()> free, std::string scene, double every);
  /// Makes the transition that starts now the one that counts, and tells it by its number.
  static int Overrule();

  void OnLevelFinishedLoading(const std::string& scene, LoadSceneMode mode);
  Routine PlayScene();

  Ref<Renderer> image_;
  bool firstTime_ = true;
  Ref<Strand> playing_;
};

}  // namespace tarovin
