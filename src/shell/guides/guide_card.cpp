/*
 * Makes a card's guide the current one and fills the card's progress bar from the guide's finished
 * activities.
 */
#include "shell/guides/guide_card.h"

#include <algorithm>

#include "core/data_holder.h"
#include "framework/activity/feedback.h"

namespace tarovin {

void GuidesDataHolder::SetCurrentGuide() { MapDataHolder::Instance()->CurrentGuide = Content; }

void GuideProgressManager::OnStart() {
  // The card, as the parent, must have its Content before this starts.
  const auto& activities = Owner().Parent()->Get<GuidesDataHolder>()->Content->ActivityContent;
  const auto finished = std::count_if(activities.begin(), activities.end(),
                                      [](const auto& activity) { return activity->Finished; });
  PlaceBarMarkers(activitiesMarker, activitiesAmount, barLimiters, Count(activities));
  // Two finished of five give 0.4. The divisor is at least 1, so a guide without activities gives
  // an empty bar.
  bar->scale.x = static_cast<float>(finished) / static_cast<float>(std::max(Count(activities), 1));
}

}  // namespace tarovin
