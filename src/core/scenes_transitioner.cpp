#include "core/scenes_transitioner.h"

#include "core/director.h"
#include "core/singleton.h"

namespace tarovin {
namespace {

struct Transitions {
  int latest = 0;
};

}  // namespace

void ScenesTransitioner::CoverScreen() { Require<Animator>("MaskCanvas")->SetTrigger("in"); }

void ScenesTransitioner::UncoverScreen() { Require<Animator>("MaskCanvas")->SetTrigger("out"); }

Routine ScenesTransitioner::LoadScene(std::string scene, LoadSceneMode mode) {
  if (Director().IsStopped()) co_return;
  // Found out now, while the screen is still in view and takes presses.
  if (!Scenes().Has(scene)) throw Fault("there is no scene \"{}\"", scene);

  Director().StopGame();
  const int transition = Overrule();
  CoverScreen();
  co_await Seconds(0.5);
  if (transition != ClassState<Transitions>().latest) co_return;
  // A routine of the old screen may have started play under the mask.
  Director().StopGame();
  Scenes().Load(scene, mode);
}

int ScenesTransitioner::Overrule() {
  // The screen that the last transition opened is still settling, or it was never loaded.
  if (const auto mask = Find<ScenesTransitioner>("MaskCanvas"); mask && mask->playing_) {
    mask->playing_->Stop();
  }
  Scenes().CancelPending();
  return ++ClassState<Transitions>().latest;
}

Routine ScenesTransitioner::LoadSceneWhen(std::function<bool()> free, std::string scene,
                                          double every) {
  while (!free()) co_await Seconds(every);
  co_await LoadScene(std::move(scene));
}

Routine ScenesTransitioner::LoadSceneWhenPlaying(std::string scene, double every) {
  return LoadSceneWhen([] { return Director().IsPlaying(); }, std::move(scene), every);
}

Routine ScenesTransitioner::LoadSceneWhenFree(std::string scene) {
  return LoadSceneWhen([] { return !Director().IsStopped(); }, std::move(scene), 0);
}

void ScenesTransitioner::OnEnable() {
  if (!KeepFirst(*this)) return;
  Scenes().sceneLoaded.Add(*this, &ScenesTransitioner::OnLevelFinishedLoading);
  // However a screen is left, it will never say that it is built.
  Scenes().sceneUnloaded.Add(*this, [this](const std::string& /*scene*/) { haveToUnload = false; });
  image_ = Owner().Child(0).Get<Renderer>();
  // Its marks tell the painters what lies under it: the screen that is left or entered.
  image_->coversScreen = true;
  firstTime_ = true;
}

void ScenesTransitioner::OnDisable() {
  Scenes().sceneLoaded.Remove(*this);
  Scenes().sceneUnloaded.Remove(*this);
}

void ScenesTransitioner::OnLevelFinishedLoading(const std::string& /*scene*/, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Additive) return;
  // A load that did not come through here, as the fault screen's, overrules what is under way too.
  ++ClassState<Transitions>().latest;
  if (playing_) playing_->Stop();
  playing_ = Launch(PlayScene());
}

Routine ScenesTransitioner::PlayScene() {
  // Only the load that brought the mask skips the wait for its screen, even if it is overruled.
  const bool first = std::exchange(firstTime_, false);
  co_await Seconds(0.4);
  if (!first) {
    co_await Until([this] { return !haveToUnload && !Platform().painter.IsFetching(); });
    UncoverScreen();
    co_await Seconds(0.2);
  }
  co_await Until([this] { return image_->color.a <= 0.05f; });
  Director().StartGame();
}

}  // namespace tarovin
