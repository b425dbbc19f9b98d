/*
 * Creates activity cards and handles the click on one. CardSelector remembers the card's place in
 * its grid, lets the derived class choose the activity and its scene, and then leaves the screen;
 * LastOpenedCard gives that place back later.
 */
#include "shell/activity_card.h"

#include "core/carry_sounds.h"
#include "core/localized_text.h"
#include "core/scene_names.h"
#include "core/transform_extender.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "shell/scene_opener.h"

namespace tarovin {

Object& AddActivityCard(const Prefab& prefab, Object& grid, int activityNumber) {
  Object& card = Instantiate(prefab, grid);
  card.name = prefab.name;
  // Without a picture for the number, the card keeps the one from the prefab.
  if (Sprite picture = LoadSprite("Cards/" + ActivityDigits(activityNumber))) {
    card.Child(0).Get<Image>()->sprite = std::move(picture);
  }
  for (const int label : {1, 2}) {
    card.Child(label).name = std::to_string(activityNumber);
    card.Child(label).Get<ActivityNameSetter>()->SetName();
  }
  return card;
}

int LastOpenedCard() { return Settings().GetInt("ActivityScroller", 0); }

float CardPitch(const Object& grid) {
  // Cells 300 wide with a spacing of 20 lie 320 apart.
  const auto layout = grid.Get<GridLayout>();
  return layout->cellSize.x + layout->spacing.x;
}

void CardSelector::OnButtonClick() {
  if (!MayLeaveScreen()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  SelectActivity();
}

void CardSelector::SelectActivity() {
  Settings().SetInt("ActivityScroller", Owner().SiblingIndex());
  // Choose and PlayClick are arguments of one call, so neither may rely on the other having run.
  LeaveScreen(*this, Choose(), PlayClick(Owner()) ? kClipDelay : 0);
}

}  // namespace tarovin
