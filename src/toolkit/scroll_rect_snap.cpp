/*
 * Each frame turns every button's horizontal distance from the center into its scale and into the
 * choice of the nearest one. Unless a drag is on, the panel then eases toward that button's index
 * times the pitch, which is measured once at the start.
 */
#include "toolkit/scroll_rect_snap.h"

#include <limits>

#include "engine/camera.h"
#include "shell/explore/area_carousel.h"

namespace tarovin {
namespace {

constexpr float kSmallestScale = 0.5f;
/// How far from the center a button has shrunk all the way.
constexpr float kShrinkingDistance = kReferenceSize.x / 60 / kReferencePixelsPerUnit;
constexpr float kSlideRate = 10;  // per second

}  // namespace

void ScrollRectSnap::OnStart() {
  // Taken from the first two buttons and cut to a whole number: a spacing of 300.7 gives 300, so
  // button 2 rests at -600.
  pitch_ = std::trunc(std::abs(At(bttn, 1)->position.x - At(bttn, 0)->position.x));
  const auto area = static_cast<float>(Settings().GetInt("AreaScroller", 0));
  panel->position = {area * -AreaSelectionScrollViewManager::kPitch, 0};
}

void ScrollRectSnap::OnUpdate() {
  int nearest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (int i = 0; i < Count(bttn); ++i) {
    const float distance = std::abs(center->WorldPosition().x - bttn[i]->WorldPosition().x);
    // At half the shrinking distance the scale is 0.75.
    const float scale = Lerp(1.0f, kSmallestScale, std::min(distance / kShrinkingDistance, 1.0f));
    bttn[i]->scale = {scale, scale};
    if (distance <= least) {
      least = distance;
      nearest = i;
    }
  }
  if (dragging_) return;
  // A frame of 0.02 s covers a fifth of the way left; the cap stops a long frame from
  // overshooting.
  panel->position.x = Lerp(panel->position.x, -pitch_ * static_cast<float>(nearest),
                           std::min(Clock().delta * kSlideRate, 1.0f));
}

void ScrollArrowEnabler::OnDisable() {
  for (const Ref<Object>& arrow : arrows) {
    if (arrow) arrow->SetActive(false);
  }
}

}  // namespace tarovin
