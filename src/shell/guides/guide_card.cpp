#include "shell/guides/guide_card.h"

#include <algorithm>

#include "core/data_holder.h"

namespace tarovin {

void GuidesDataHolder::SetCurrentGuide() { MapDataHolder::Instance()->CurrentGuide = Content; }

void GuideProgressManager::OnStart() {
  const auto& activities = Owner().Parent()->Get<GuidesDataHolder>()->Content->ActivityContent;
  const auto finished = std::count_if(activities.begin(), activities.end(),
                                      [](const auto& activity) { return activity->Finished; });
  const float section = activities.empty() ? 0 : 1 / static_cast<float>(activities.size());

  for (int i = 1; i < Count(activities); ++i) {
    const float x = (barLimiters.y - barLimiters.x) * section * static_cast<float>(i);
    Instantiate(activitiesMarker, activitiesAmount).position = {x, 0};
  }
  bar->scale.x = section * static_cast<float>(finished);
}

}  // namespace tarovin
