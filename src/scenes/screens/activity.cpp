/*
 * Registers the scenes that lead into an activity: a loader that announces it, the activity
 * itself, and a screen for when it cannot be opened. Loader and activity scenes are registered by
 * pattern, and the scene's own name tells which activity is meant. The loader also adds the
 * activity's root to the world and fetches the end screens' pictures ahead of time.
 */
#include "core/carry_sounds.h"
#include "core/data_holder.h"
#include "core/localized_text.h"
#include "core/scene_names.h"
#include "framework/activity/attributes.h"
#include "framework/activity/end_screen.h"
#include "framework/activity/loader.h"
#include "framework/activity/mission.h"
#include "scenes/activities/families.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/persistent.h"
#include "scenes/screens.h"
#include "session/result_log.h"
#include "session/server_requester.h"
#include "shell/scene_opener.h"
#include "widgets/scene_utilities.h"

namespace tarovin {
namespace {

// Both callers ask for the activity before they build anything, so an unknown scene name throws
// while the scene is still empty.
const ActivityEntry& ActivityOf(const SceneBuilder& scene) {
  if (const ActivityEntry* activity = ActivityOfScene(scene.Name())) return *activity;
  throw Fault("this version of the app does not have the activity");
}

void AddActivityRoot(SceneBuilder& scene, const ActivityEntry& activity) {
  // Goes into the world and not onto the loader's stage, because the activity's scene comes after
  // the loader's and needs what is gathered here.
  Object& root = scene.AddToWorld(kActivityRoot);
  root.tag = kActivityRoot;
  root.Add<NaoDestruir>();

  Object& attributes = root.Add("ActivityAttributes");
  attributes.Add<ActivityAttributes>();
  attributes.Add<LogManager>();

  root.Add<ServerRequester>();
  root.Add<Velko_EstrutJson>();
  root.Add<Velko_EstrutSprites>().RoundsSprites = activity.Pictures();
  root.Add<Velko_EstrutObjeto>();
  root.Add<Velko_EstruturaNiveis>();
  root.Add<Velko_Mission>();
  root.Add<Velko_ControleJogo>();
}

/// An end screen opens without the mask. Building it once, unseen, fetches its pictures now.
void FetchEndScreenPictures(SceneBuilder& scene, const std::string& host) {
  Object& rehearsal = scene.AddToWorld("Rehearsal");
  // Has to come before `Instantiate`, so that the end screen is created under an inactive parent
  // and is never seen. Only the loading matters: the objects are destroyed right away.
  rehearsal.SetActive(false);
  Instantiate(LoadPrefab(EndScreenPath(host)), rehearsal);
  rehearsal.Destroy();
}

/// The mascot announces the activity while its content loads.
void BuildLoader(SceneBuilder& scene) {
  const ActivityEntry& activity = ActivityOf(scene);
  const auto& palette = theme::AreaPalette(activity.area);
  kit::Screen(scene, MascotOf(activity.area));
  kit::AddMusic(scene);

  Object& card = kit::Panel(scene.Stage(), "Card", {240, 20}, {760, 680}, palette);
  kit::Picture(card, "Cards/" + ActivityDigits(activity.number), {0, 90}, {380, 380});
  // The label starts with the plain number; `ActivityNameSetter` is put on the same object as the
  // text.
  kit::Label(card, std::to_string(activity.number), {0, -210}, {680, 170},
             {.size = 72, .color = palette.deep})
      .Owner()
      .Add<ActivityNameSetter>();
  kit::Mascot(scene.Stage(), activity.area, kit::Pose::Happy, {-420, -130}, 560);

  AddActivityRoot(scene, activity);
  FetchEndScreenPictures(scene, MascotOf(activity.area));
  FetchEndScreenPictures(scene, kGuidesHost);
}

// Asks for no activity, unlike the other two builders, so it can be built even when `ActivityOf`
// has thrown.
void BuildFaultScreen(SceneBuilder& scene) {
  kit::Screen(scene, "Menu");
  Object& panel = kit::Panel(scene.Stage(), "Panel", {0, 0}, {1320, 600}, theme::kBrand);
  kit::Mascot(panel, 6, kit::Pose::Encouraging, {-420, 0}, 440);
  kit::Localized(panel, "ActivityFault", {220, 90}, {760, 300}, {.size = 56});

  Button& back = kit::TextButton(panel, "ListButton", "BackToList", {220, -170}, {520, 132},
                                 theme::kGo, "back");
  // The button must already carry a `CarrySounds` with at least one voice, since the next line
  // copies the first.
  auto& voices = back.Owner().Get<CarrySounds>()->voices;
  voices.push_back(voices.front());  // the click stands in for a narration
  auto& opener = back.Owner().Add<SceneOpener>();
  opener.sceneName = "BackLoader";
  back.onClick.Add(opener, [&opener] { opener.CallScene(); });
}

}  // namespace

void RegisterActivityScreens() {
  RegisterFamilies();
  // The star stands for whatever follows the prefix, so one builder serves all activities, and the
  // lookup happens when a scene is built, not here.
  Scenes().Register("Inicio1_*", BuildLoader);
  Scenes().Register("Cena1_*",
                    [](SceneBuilder& scene) { BuildActivity(scene, ActivityOf(scene)); });
  Scenes().Register(kActivityFaultScene, BuildFaultScreen);
}

}  // namespace tarovin
