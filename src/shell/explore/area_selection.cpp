/*
 * Decides which areas can be opened and records the one that is chosen. AreaDataSetter gives each
 * button its content at creation and closes those without any; a later click hands that content to
 * MapDataHolder for the path of activities.
 */
#include "shell/explore/area_selection.h"

#include "core/data_holder.h"
#include "core/switches.h"
#include "engine/audio_source.h"
#include "engine/controls.h"
#include "engine/image.h"

namespace tarovin {
namespace {

Shared<DTOAreaContent> ContentOf(std::optional<int> areaId) {
  const auto& activities = MapDataHolder::Instance()->Activities;
  if (!activities) return nullptr;
  for (const auto& area : activities->AreaContent) {
    // A button whose name is no number has an empty id here, which equals no area's. An area with
    // an empty list counts as having no content.
    if (area->AreaId == areaId) return area->ActivityContent.empty() ? nullptr : area;
  }
  return nullptr;
}

void Close(Object& area, Object& padlock) {
  area.Get<Button>()->SetInteractable(false);
  for (const auto& image : area.GetAll<Image>()) image->gray = true;
  for (const auto& box : area.GetAll<Box>()) box->fill = Lerp(kGray, kBlack, 0.2f);
  padlock.SetActive(true);
}

}  // namespace

void AreaDataSetter::OnCreate() {
  // Makes the next path start at its first card.
  Settings().Delete("ActivityScroller");
  for (Object& area : Owner().Child(0).Children()) {
    const auto holder = area.Get<AreaDataHolder>();
    holder->Content = ContentOf(TryParseInt(area.name));
    if (!holder->Content) Close(area, *holder->padlock);
  }
}

void AreaDataSetter::SetCurrentArea(const AreaDataHolder& dataHolder) {
  if (!dataHolder.Content) return;
  MapDataHolder::Instance()->CurrentArea = dataHolder.Content;
  // Ids count from one and the setting from zero, so area 3 is stored as 2.
  Settings().SetInt("AreaScroller", dataHolder.Content->AreaId - 1);
}

Routine NameAreas::Narrate() {
  co_await Seconds(1);
  // Asked after the wait, so narration switched off meanwhile stays silent.
  if (NarrationIsOn()) Owner().Get<AudioSource>()->Play();
}

}  // namespace tarovin
