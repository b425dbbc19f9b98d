#include "core/scenes_transitioner.h"

#include "core/director.h"
#include "core/singleton.h"

namespace tarovin {

void ScenesTransitioner::CoverScreen() { Require<Animator>("MaskCanvas")->SetTrigger("in"); }

void ScenesTransitioner::UncoverScreen() { Require<Animator>("MaskCanvas")->SetTrigger("out"); }

Routine ScenesTransitioner::LoadScene(std::string scene, LoadSceneMode mode) {
  if (Director().IsStopped()) co_return;
  // Found out now, while the screen is still in view and takes presses.
  if (!Scenes().Has(scene)) throw Fault("there is no scene \"{}\"", scene);

  Director().StopGame();
  CoverScreen();
  co_await Seconds(0.5);
  // A routine of the old screen may have started play under the mask.
  Director().StopGame();
  Scenes().Load(scene, mode);
}

Routine ScenesTransitioner::LoadSceneWhenFree(std::string scene) {
  co_await Until([] { return !Director().IsStopped(); });
  co_await LoadScene(std::move(scene));
}

void ScenesTransitioner::OnEnable() {
  if (!KeepFirst(*this)) return;
  Scenes().sceneLoaded.Add(*this, &ScenesTransitioner::OnLevelFinishedLoading);
  image_ = Owner().Child(0).Get<Renderer>();
  firstTime_ = true;
}

void ScenesTransitioner::OnDisable() { Scenes().sceneLoaded.Remove(*this); }

void ScenesTransitioner::OnLevelFinishedLoading(const std::string& /*scene*/, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Additive) return;
  if (playing_) playing_->Stop();
  playing_ = Launch(PlayScene());
}

Routine ScenesTransitioner::PlayScene() {
  co_await Seconds(0.4);
  if (!std::exchange(firstTime_, false)) {
    co_await Until([this] { return !haveToUnload && !Platform().painter.IsFetching(); });
    UncoverScreen();
    co_await Seconds(0.2);
  }
  co_await Until([this] { return image_->color.a <= 0.05f; });
  Director().StartGame();
}

}  // namespace tarovin
