/*
 * Half a second after its scene starts, picks the list to return to from the choices kept in
 * `MapDataHolder` and loads it.
 */
#include "shell/menu/exit_activity_loader.h"

#include "core/data_holder.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"

namespace tarovin {
namespace {

std::string Destination(const MapDataHolder& chosen) {
  if (chosen.CurrentGuide) {
    if (chosen.CurrentGuideType == GuideTypeEnum::Book) return "BookGuideActivitySelection";
    if (chosen.CurrentGuideType == GuideTypeEnum::Teacher) return "TeacherGuideActivitySelection";
    return "OndrelGuideActivitySelection";
  }
  // A guide wins over an area, so this is reached only without a guide. With neither area nor
  // activity, an activity list is still opened.
  if (!chosen.CurrentArea && chosen.CurrentActivity) {
    return LoaderScene(chosen.CurrentActivity->ActivityNumber);
  }
  return ActivityListScene(chosen.CurrentAreaId());
}

}  // namespace

Routine ExitActivityLoader::LoadMenuScene() {
  co_await Seconds(0.5);
  const std::string destination = Destination(*MapDataHolder::Instance());
  co_await ScenesTransitioner::LoadSceneWhenPlaying(destination, 0.01);
}

}  // namespace tarovin
