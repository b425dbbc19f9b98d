/*
 * Turns a press on back, home or puzzle into a scene name and hands it to `LeaveScreen`. Back
 * looks its target up by the active scene's name; on "Login" it raises an event instead.
 */
#include "shell/menu/navigation_buttons.h"

#include <map>
#include <optional>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "engine/scene.h"
#include "shell/scene_opener.h"

namespace tarovin {
namespace {

constexpr const char* kMainMenu = "PostLoginSelection";

std::optional<std::string> ParentScreen(const std::string& scene) {
  for (int area = 1; area <= kAreaCount; ++area) {
    if (scene == ActivityListScene(area)) return "AreaSelection";
    // Any area's jigsaw leads to the list of the area held in `MapDataHolder`, not of the `area`
    // that matched.
    if (scene == JigsawScene(area)) {
      return ActivityListScene(MapDataHolder::Instance()->CurrentAreaId());
    }
  }
  const std::map<std::string, std::string> parents{
      {"TeacherGuideActivitySelection", "TeacherGuidesSelection"},
      {"BookGuideActivitySelection", "BookGuidesSelection"},
      {"OndrelGuideActivitySelection", "OndrelGuidesSelection"},
      {"AreaSelection", kMainMenu},
      {"TeacherGuidesSelection", kMainMenu},
      {"BookGuidesSelection", kMainMenu},
      {"OndrelGuidesSelection", kMainMenu},
      {kMainMenu, "TeacherClassSelection"}};
  // A scene that is not listed has no parent, and the press then leads nowhere.
  if (!parents.contains(scene)) return std::nullopt;
  return parents.at(scene);
}

}  // namespace

void BackButtonBehaviour::OnCreate() {
  if (Director().IsTeacher() && Scenes().Active() == kMainMenu &&
      Find<TeacherClassesDataHolder>("DataHolder")) {
    // Must come before the base call, which records the present state as the one that `Initiate`
    // restores. Set later, it would be lost as soon as a popup closes.
    Owner().Get<Button>()->SetInteractable(true);
  }
  MenuButtonBehaviour::OnCreate();
}

void BackButtonBehaviour::ButtonAction() {
  if (Scenes().Active() == "Login") {
    screenTransitioner.Raise();
  } else if (const auto parent = ParentScreen(Scenes().Active())) {
    LeaveScreen(*this, *parent);
  }
}

void HomeButtonBehaviour::ButtonAction() { LeaveScreen(*this, kMainMenu); }

void PuzzleButtonBehaviour::ButtonAction() {
  LeaveScreen(*this, JigsawScene(MapDataHolder::Instance()->CurrentAreaId()));
}

}  // namespace tarovin
