/*
 * Turns the current guide's activities into cards and, when a card is chosen, records its activity
 * and names the scene to load. `CurrentGuide` must be set before the populator is created, and
 * `AddCard` must have given a selector its activity before `Choose` runs.
 */
#include "shell/guides/guide_grid.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "shell/scrolling.h"

namespace tarovin {

std::string GuideActivitySelector::Choose() {
  constexpr int kWholeClass = 2;
  MapDataHolder& holder = *MapDataHolder::Instance();
  holder.CurrentGuideActivity = Activity;
  return LoaderScene(Activity->ActivityNumber,
                     Director().IsStudent() && holder.CurrentGuide->GuideCategoryId == kWholeClass);
}

void GuideActivitiesGridPopulator::OnCreate() {
  const Shared<DTOGuideContent> guide = MapDataHolder::Instance()->CurrentGuide;
  if (!guide) throw Fault("no guide is chosen");
  bool reached = true;
  for (const auto& activity : guide->ActivityContent) {
    // Only the activity directly before counts. In a sequential guide with finished flags true,
    // false, true, false, the third card is locked and the fourth is open.
    AddCard(activity, guide->Sequential && !reached);
    reached = activity->Finished;
  }

  // No further than the grid scrolls, or it would spring back under the user's eyes.
  Owner().Get<GridLayout>()->Arrange();
  const auto before = static_cast<float>(std::max(LastOpenedCard() - 1, 0));
  // The row moves left as x falls. With a pitch of 200 and a last opened card of 4, it would move
  // to -600, but a `Range().x` of -500 stops it there.
  Owner().position.x = std::max(-CardPitch(Owner()) * before, scrollView->Range().x);
}

void GuideActivitiesGridPopulator::OnStart() { ScrollOncePlaying(*scrollView); }

void GuideActivitiesGridPopulator::AddCard(const Shared<DTOGuideActivityContent>& activity,
                                           bool locked) {
  Object& card = AddActivityCard(prefab, Owner(), activity->ActivityNumber);
  card.Get<GuideActivitySelector>()->Activity = activity;
  card.Child(0).Get<Image>()->gray = locked;
  card.Child(3).SetActive(activity->Finished);
  card.Child(4).SetActive(locked);
  card.Get<Button>()->SetInteractable(!locked);
}

}  // namespace tarovin
