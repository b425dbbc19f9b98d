/*
 * Builds the start scene: the logo, the version, and a bundle loader with its loading circle and
 * retry panel. The loader's object starts switched off and is handed to the intro, together with
 * the circle that both use. Two of the entries add a web manager of their own, and the teacher's
 * can call back into the loader when it is refused. The mask, data holder, alerts and music follow
 * for every entry.
 */
#include "scenes/kit/alerts.h"
#include "scenes/kit/persistent.h"
#include "scenes/screens.h"
#include "shell/start/bundle_loader.h"
#include "shell/start/intro.h"
#include "shell/start/web_entries.h"

namespace tarovin {
namespace {

constexpr int kSolfe = 5;
/// Where the loading indicator and the retry panel take turns, below the logo.
constexpr Vec2 kStatusPlace{0, -130};

void AddVersion(SceneBuilder& scene) {
  Object& ribbon = kit::Ribbon(scene.Stage(), "Version", {0, -470}, {500, 80}, theme::kBrand);
  kit::Label(ribbon, "VersionLabel", {}, {460, 70}, {.size = 48, .color = kWhite})
      .Owner()
      .Add<SetVersion>();
}

Object& LoadingCircle(SceneBuilder& scene) {
  constexpr float kDiameter = 220;
  Object& circle = scene.Add("LoadingCircle", kStatusPlace, {kDiameter, kDiameter});
  circle.SetActive(false);
  // Half the diameter as the corner radius, 110, turns the square into a circle.
  kit::KeyFace(circle, theme::kBrand, kDiameter / 2);
  kit::Spinner(circle, "Spinner", {}, 150, kWhite);
  return circle;
}

Button& RetryPanel(Object& loader) {
  Object& panel = kit::Panel(loader, "RetryPanel", kStatusPlace, {1500, 560}, theme::kBrand);
  // Switched off by itself, so that turning on the loader's object does not show it.
  panel.SetActive(false);
  kit::Messenger(panel, kSolfe, "wifi-off", {-460, -15});
  kit::Label(panel, "ErrorMessage", {250, 85}, {860, 270}, {.size = 56})
      .Owner()
      .Add<PlatformErrorMessageSetter>();
  return kit::BuiltInButton(panel, "RetryButton", kit::kTryAgain, {250, -150}, {600, 132},
                            theme::kGo, "retry");
}

AssetBundleLoader& AddLoader(SceneBuilder& scene) {
  Object& object = scene.Add("BundleLoader");
  // Nothing in this function turns the loader on; the intro receives the object below.
  object.SetActive(false);
  object.Add<ServerRequester>();
  Button& retry = RetryPanel(object);

  auto& loader = object.Add<AssetBundleLoader>();
  // The circle belongs to the scene and not to the loader's object, so it can be seen while that
  // object is off.
  loader.loadingObject = LoadingCircle(scene);
  loader.button = retry.Owner();
  loader.updateScreen = kit::UpdateScreen(scene.Stage());
  retry.onClick.Add(loader, &AssetBundleLoader::RetryDownload);

  auto& intro = scene.Add("Intro").Add<PlayVinheta>();
  intro.bundleLoader = object;
  intro.loadingCircle = loader.loadingObject;
  return loader;
}

void AddWebEntry(SceneBuilder& scene, Entry entry, AssetBundleLoader& loader) {
  if (entry == Entry::PupilPage) {
    Object& object = scene.Add("StudentWebGL");
    object.Add<ServerRequester>();
    object.Add<StudentWebGLManager>();
  } else if (entry == Entry::TeacherPage) {
    auto& manager = scene.Add("TeacherWebGL").Add<TeacherWebGLManager>();
    manager.onRefused.Add(loader, [&loader] { loader.SetChildActive(true); });
  }
}

}  // namespace

void RegisterStartScreen(Entry entry) {
  // The entry is copied into the builder, which can then run after this function has returned.
  Scenes().Register(kStartScene, [entry](SceneBuilder& scene) {
    kit::Screen(scene, "Menu");
    kit::Picture(scene.Stage(), "Brand/logo", {0, 335}, {1000, 320});
    AddVersion(scene);
    AddWebEntry(scene, entry, AddLoader(scene));

    kit::AddMask(scene);
    kit::AddDataHolder(scene);
    kit::AddAlerts(scene);
    kit::AddMusic(scene);
  });
}

}  // namespace tarovin
