/*
 * Scales the areas while the carousel is dragged and afterwards glides the nearest one to the
 * middle. OnEndDrag starts Snap and sets isEnding_, which keeps OnValueChanged quiet until the
 * glide is over or a new drag stops it. Positions are counted from one, as in CenterOn, but
 * indexes into `areas` from zero.
 */
#include "shell/explore/area_carousel.h"

#include "core/transform_extender.h"
#include "shell/scrolling.h"

namespace tarovin {
namespace {

constexpr float kLargestScale = 1.2f;
constexpr float kScaleStep = 0.03f;
constexpr float kScaleRate = 1;
constexpr float kSnapSpeed = 2000;

}  // namespace

void AreaSelectionScrollViewManager::OnCreate() {
  // A stored place beyond the last area is pulled back. There must be at least one area, or the
  // clamp has no valid range.
  const int last = std::clamp(Settings().GetInt("AreaScroller", 0), 0, Count(areas) - 1);
  At(areas, last)->Child(0).scale = {kLargestScale, kLargestScale};
  previousPosition_ = viewportContent->position.x = CenterOn(last + 1);
}

void AreaSelectionScrollViewManager::OnStart() { ScrollOncePlaying(*Owner().Get<ScrollView>()); }

float AreaSelectionScrollViewManager::Traveled() const {
  // An x of -962 gives 1 and -1412 gives 1.5.
  return (CenterOn(0) - viewportContent->position.x) / kPitch;
}

void AreaSelectionScrollViewManager::OnValueChanged() {
  const float x = viewportContent->position.x;
  if (isEnding_ || x == previousPosition_) return;
  const bool forward = x < std::exchange(previousPosition_, x);

  // After an odd number of half pitches the nearest area is still right of the middle.
  const int halves = std::max(static_cast<int>(2 * Traveled()), 2);
  // At 1.5 there are three halves: the second area is nearest and still ahead, so it grows on the
  // way forward and shrinks on the way back.
  const bool ahead = halves % 2 == 1;
  const int nearest = (halves - 1) / 2;
  if (nearest >= Count(areas)) return;

  Vec2& scale = areas[nearest]->Child(0).scale;
  const float step = forward == ahead ? kScaleStep : -kScaleStep;
  // The step is per change, not per distance; seven changes take an area from 1.2 to 1.
  scale.x = scale.y = std::clamp(scale.x + step, 1.0f, kLargestScale);
}

// A finger that comes down during the snap takes the carousel over.
void AreaSelectionScrollViewManager::OnBeginDrag() {
  if (std::exchange(isEnding_, false)) StopRoutines();
  previousPosition_ = viewportContent->position.x;
}

void AreaSelectionScrollViewManager::OnEndDrag() {
  // A snap that is still running is stopped first, so that two never pull at the content.
  if (std::exchange(isEnding_, true)) StopRoutines();
  Launch(Snap());
}

Routine AreaSelectionScrollViewManager::Snap() {
  // Waits for the scroll to run out, which is when a frame no longer changes the rounded position.
  do {
    previousPosition_ = viewportContent->position.x;
    co_await NextFrame();
  } while (std::round(viewportContent->position.x) != std::round(previousPosition_));
  Owner().Get<ScrollView>()->StopMovement();

  const int nearest = std::clamp(static_cast<int>(std::nearbyint(Traveled())), 1, Count(areas));
  for (int i = 0; i < Count(areas); ++i) {
    const float scale = i + 1 == nearest ? kLargestScale : 1;
    Launch(TransformExtender::MoveScaleTowards(areas[i]->Child(0), {scale, scale}, kScaleRate));
  }
  const Vec2 centered{CenterOn(nearest), viewportContent->position.y};
  co_await TransformExtender::MovePositionTowards(viewportContent, centered, kSnapSpeed);
  // Set before isEnding_ is cleared, so that a change reported at this same x is ignored.
  previousPosition_ = centered.x;
  isEnding_ = false;
}

}  // namespace tarovin
