/*
 * Allows sideways dragging once play begins, moves a scrollbar by one step for an arrow press, and
 * fits that step to the list's length every frame.
 */
#include "shell/scrolling.h"

#include "core/director.h"
#include "core/transform_extender.h"

namespace tarovin {
namespace {

Routine Unlock(Ref<ScrollView> view) {
  co_await Until([] { return Director().IsPlaying(); });
  view->horizontal = true;
}

}  // namespace

void ScrollOncePlaying(ScrollView& view) { view.Launch(Unlock(view)); }

void ScrollbarController::CheckButtons() {
  constexpr float kTolerance = 1e-6f;
  // The tolerance absorbs rounding: a value of 0.9999999 already counts as the end.
  Owner().Get<Button>()->SetInteractable(Target->Value() < 1 - kTolerance);
  TheOtherButton->SetInteractable(Target->Value() > kTolerance);
}

void ScrollbarController::Press(float change) {
  if (Owner().Get<Button>()->IsInteractable()) Launch(Move(change));
}

Routine ScrollbarController::Move(float change) {
  co_await TransformExtender::PressAnimation(Owner());
  co_await Seconds(0.1);
  Target->SetValue(Target->Value() + change);
}

void ScrollPager::OnLateUpdate() {
  const float length = view->Range().width;
  const bool scrolls = length >= 1;
  Owner().opacity = scrolls ? 1 : 0;
  // Also keeps a length of zero out of the division below.
  if (!scrolls) return;
  // With a `page` of 400 and a range of 1600 the step is 0.25, so four presses go from 0 to 1.
  for (const auto& arrow : Owner().GetAll<ScrollbarController>()) arrow->Step = page / length;
}

}  // namespace tarovin
