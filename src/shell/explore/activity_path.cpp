/*
 * Builds the row of activity cards for the current area and moves the scenery at both ends along
 * with it. The populator adds the cards, places the grid and only then starts the two scrollers,
 * which afterwards work out their position from the content's x at every scroll.
 */
#include "shell/explore/activity_path.h"

#include "core/data_holder.h"
#include "core/scene_names.h"
#include "engine/image.h"
#include "shell/scrolling.h"

namespace tarovin {
namespace {

/// How far the grid scrolls before the mascot goes with it.
constexpr float kMascotSlack = 235;
/// The landmark's x while it moves with the grid, counted from the last card, and where it rests.
constexpr float kTreeLead = 325;
constexpr float kTreeRest = 650;

}  // namespace

std::string ActivitySelector::Choose() {
  Platform().speech.Stop();
  MapDataHolder::Instance()->CurrentActivity = Activity;
  return LoaderScene(Activity->ActivityNumber);
}

void ActivitySelectionCharacterScroller::SetCharacterScroller() {
  // Taken once as the resting place; taking it again after scrolling would make the shifted place
  // the new start.
  initialX_ = Owner().position.x;
  OnValueChanged();
}

void ActivitySelectionCharacterScroller::OnValueChanged() {
  // At a content x of -100 the mascot rests, and at -300 it stands 65 left of its start.
  Owner().position.x = initialX_ + std::min(viewportContent->position.x + kMascotSlack, 0.0f);
}

void ActivitySelectionTreeScroller::SetTreeScroller() {
  // Three cards 400 apart give -800. The cards must already be in the grid, as they are counted
  // here.
  limiterPosition_ =
      -CardPitch(*viewportContent) * static_cast<float>(viewportContent->ChildCount() - 1);
  OnValueChanged();
}

void ActivitySelectionTreeScroller::OnValueChanged() {
  const float wayLeft = viewportContent->position.x - limiterPosition_;
  // With that limit the landmark starts at 1125 and rests at 650 from a content x of -475 on.
  Owner().position.x = std::max(wayLeft + kTreeLead, kTreeRest);
}

void ActivityGridPopulator::OnCreate() {
  const Shared<DTOAreaContent> area = MapDataHolder::Instance()->CurrentArea;
  if (!area) throw Fault("no area is chosen");
  for (const auto& activity : area->ActivityContent) AddCard(activity);

  Owner().position.x = -CardPitch(Owner()) * static_cast<float>(LastOpenedCard());
  characterScroller->SetCharacterScroller();
  treeScroller->SetTreeScroller();
}

void ActivityGridPopulator::OnStart() { ScrollOncePlaying(*scrollView); }

void ActivityGridPopulator::AddCard(const Shared<DTOActivityContent>& activity) {
  Object& card = AddActivityCard(prefab, Owner(), activity->ActivityNumber);
  card.Get<ActivitySelector>()->Activity = activity;
  Object& places = card.Child(3);
  // More stars than places are cut to the number of places.
  for (int i = 0; i < std::min(activity->Star, places.ChildCount()); ++i) {
    places.Child(i).Get<Image>()->sprite = star;
  }
}

}  // namespace tarovin
