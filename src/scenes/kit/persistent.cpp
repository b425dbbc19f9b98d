/*
 * Sets up what is kept through scene loads: the mask over scene changes, the data holders and the
 * music. The mask and the holders go straight into the world, while music takes a detour: the
 * scene gets an activator of its own, which is handed a name and `BuildMusicPlayer` to make the
 * player with.
 */
#include "scenes/kit/persistent.h"

#include "core/data_holder.h"
#include "core/scenes_transitioner.h"
#include "engine/pressable.h"
#include "framework/audio/music.h"
#include "scenes/kit/basics.h"
#include "widgets/screen_fitting.h"

namespace tarovin::kit {
namespace {

void BuildMusicPlayer(Object& root) {
  auto& player = root.Add<ControleMusicaGlobal>();
  player.asFX = root.Add("Effects").Add<AudioSource>();
  player.asMusic = root.Add("Music").Add<AudioSource>();
  player.asMusic->clip = LoadClip("Music/theme");
  player.asMusic->loop = true;
  // The order fixes the indices in `arrayFX`, from 0 for "right" to 5 for "card", so a new effect
  // belongs at the end.
  for (const std::string effect : {"right", "wrong", "click", "finish", "reveal", "card"}) {
    player.arrayFX.push_back(LoadClip("Effects/" + effect));
  }
}

}  // namespace

Object& LastingCanvas(SceneBuilder& scene, const std::string& name, int depth) {
  Object& canvas = MakeCanvas(scene.AddToWorld(name));
  canvas.depth = depth;
  canvas.Add<AssignMainCameraToCanvas>();
  return canvas;
}

void AddMask(SceneBuilder& scene) {
  Object& canvas = LastingCanvas(scene, "MaskCanvas", theme::kMaskDepth);
  Object& cover = canvas.Add("Cover", {}, kReferenceSize);
  cover.SetActive(false);
  cover.Add<Blocker>();
  Box& sheet = cover.Add<Box>(theme::kBrand.soft);
  sheet.color.a = 0;
  // Seen only when a screen keeps its user waiting.
  Object& spinner = Spinner(cover, "Spinner", {}, 180, theme::kBrand.main);
  spinner.opacity = 0;

  Animator& animator = canvas.Add<Animator>();
  animator.realTime = true;
  // The cover is inactive at rest, so it has to be shown before its sheet can be tinted. The
  // spinner waits for a later step, so a short change passes without it.
  animator.On("in",
              Animation().Show(cover).Tint(sheet, kWhite, 0.3f).Then(0.9f).Fade(spinner, 1, 0.3f));
  // The spinner goes at once and the sheet fades. Hiding the cover comes last, since it would take
  // the sheet away in mid-fade.
  animator.On(
      "out",
      Animation().Fade(spinner, 0, 0).Tint(sheet, kWhite.WithAlpha(0), 0.2f).Then().Hide(cover));
  canvas.Add<ScenesTransitioner>();
}

void AddDataHolder(SceneBuilder& scene) {
  Object& holder = scene.AddToWorld("DataHolder");
  holder.Add<MapDataHolder>();
  holder.Add<PermissionsDataHolder>();
  holder.Add<LanguagesDataHolder>();
}

void AddMusic(SceneBuilder& scene) {
  scene.Add("MusicActivator").Add<MusicActivator>().ctlMusic = {"Music", BuildMusicPlayer};
}

}  // namespace tarovin::kit
