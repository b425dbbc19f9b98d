#pragma once

#include <string>

#include "engine/event.h"

// How a press leaves a screen. A button lets its sound be heard before the transition stops the
// game, so the first press claims the screen: until the next scene has loaded, no other one decides
// where the user goes or what is chosen.
namespace tarovin {

/// Whether the game plays and no press has claimed the screen. Ask before choosing anything.
bool MayLeaveScreen();

/// Claims the screen and opens `scene` after `delay` seconds, or as soon after them as the game
/// plays. The claim ends with `presser`, so a press that comes to nothing frees the screen again.
void LeaveScreen(Component& presser, const std::string& scene, float delay = 0);

/// The button that opens a scene. Its object may carry two clips: a narration and the click.
class SceneOpener : public Component {
 public:
  std::string sceneName;
  /// Animates child 0 in place of the button itself.
  bool pressChild = false;
  /// Raised by the one press that decides, before it claims the screen: the place to store what
  /// the button stands for.
  Event<> onOpen;

  void CallScene();

 private:
  /// Tells whether a clip plays.
  bool AcknowledgePress();
  Routine Loader(float time) const;
};

}  // namespace tarovin
