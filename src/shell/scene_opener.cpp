#include "shell/scene_opener.h"

#include "core/carry_sounds.h"
#include "core/director.h"
#include "core/scenes_transitioner.h"
#include "core/switches.h"
#include "core/transform_extender.h"

namespace tarovin {
namespace {

/// Held for as long as the routine that leaves the screen runs.
struct Claim {
  Ref<Component> presser;
  Ref<Strand> leaving;
};

void TakeClaim(Component& presser, Routine leaving) {
  ClassState<Claim>() = {presser, presser.Launch(std::move(leaving))};
}

Routine OpenAfter(std::string scene, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // A lost connection may have stopped the game meanwhile, and the transition would be dropped.
  co_await ScenesTransitioner::LoadSceneWhenPlaying(scene);
}

}  // namespace

bool MayLeaveScreen() { return Director().IsPlaying() && !ClassState<Claim>().leaving; }

void LeaveScreen(Component& presser, const std::string& scene, float delay) {
  if (MayLeaveScreen()) TakeClaim(presser, OpenAfter(scene, delay));
}

void SceneOpener::CallScene() {
  if (!Director().IsPlaying() || sceneName.empty()) return;
  if (MayLeaveScreen()) {
    // The narration comes first: a handler may change the language.
    const float time = AcknowledgePress() ? kClipDelay : 0;
    onOpen.Raise();
    TakeClaim(*this, Loader(time));
  } else if (ClassState<Claim>().presser.Pointer() == this) {
    AcknowledgePress();
  }
}

bool SceneOpener::AcknowledgePress() {
  Launch(TransformExtender::PressAnimation(pressChild ? Owner().Child(0) : Owner()));
  return NarrationIsOn() ? PlayCarriedSound(Owner(), 0) : PlayClick(Owner(), 1);
}

Routine SceneOpener::Loader(float time) const { return OpenAfter(sceneName, time); }

}  // namespace tarovin
