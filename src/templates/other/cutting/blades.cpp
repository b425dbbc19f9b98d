#include "templates/other/cutting/blades.h"

#include "core/director.h"
#include "engine/camera.h"
#include "engine/effects.h"
#include "engine/input.h"
#include "engine/services.h"

namespace tarovin {
namespace {

/// A press on a button or a popup in front of it does not count.
bool PointsAtCuttingArea() {
  const auto hit = Input::HitTest(Pointer().screen);
  return hit && hit->Owner().name == "ColisorNinja";
}

}  // namespace

void NinjaBlade::OnUpdate() {
  const PointerState& pointer = Pointer();
  // Contacts come a frame after the move that makes them, so a swipe outlasts its release by one.
  if (!pointer.held && !pointer.wentUp) SetSwiping(false);

  const bool resumed = !std::exchange(wasPlaying_, Director().IsPlaying());
  if (!Director().IsPlaying()) return;

  FollowPointer();
  SetSwiping(pointer.wentDown ? PointsAtCuttingArea() : canShoot_);
  if (pointer.wentDown || resumed) {
    // It has jumped to the pointer, and has crossed nothing on its way.
    Owner().Get<Collider>()->Teleport();
    for (const auto& trail : Owner().GetAll<Trail>()) trail->Clear();
  }
}

void NinjaBlade::FollowPointer() {
  const PointerState& pointer = Pointer();
  const int fingers = pointer.touchCount + (pointer.wentUp ? 1 : 0);
  const bool guided = !Platform().host.IsHandheld() || fingers == 1;
  Owner().Get<Collider>()->SetEnabled(guided);
  if (guided) Owner().SetWorldPosition(pointer.World());
}

void NinjaBlade::SetSwiping(bool swiping) {
  canShoot_ = swiping;
  Owner().Child(0).SetActive(!swiping);
  Owner().Child(1).SetActive(swiping);
  Owner().Child(swiping ? 1 : 0).Get<Trail>()->sortingLayer = trailLayer_;
}

void NinjaBlade::OnContact(Collider& other) {
  const auto answer = other.Owner().Get<Velko_AddMeInObject>();
  if (!canShoot_ || !answer) return;
  Cut(*Camera::Main()->Owner().Get<IContentVerifier>(), answer->myResponse,
      *other.Owner().Get<NinjaObjectEngine>());
}

}  // namespace tarovin
