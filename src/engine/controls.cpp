/*
 * Gives buttons and toggles their focus, clicks and keys. The selection itself lives in `Input`,
 * which `Selectable` asks and changes. A click and the space key both end in `Button::OnClick`,
 * and a toggle flips through a handler on that same event.
 */
#include "engine/controls.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/placement.h"

namespace tarovin {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Owner().opacity = interactable ? 1 : disabledOpacity;
  // A control that can't be used must not keep the focus.
  if (!interactable && IsSelected()) Input::Current().Select(nullptr);
}

void Selectable::Select() { Input::Current().Select(*this); }

bool Selectable::IsSelected() const { return Input::Current().Selected().Pointer() == this; }

void Selectable::OnDisable() {
  if (IsSelected()) Input::Current().Select(nullptr);
}

Ref<Selectable> Selectable::Neighbor(Vec2 screenDirection) const {
  const auto placed = PlacePressables();
  const auto centerOf = [](const Placement<Pressable>& place) {
    return place.toScreen * place.component->LocalBounds().Center();
  };
  const auto self = std::find_if(placed.begin(), placed.end(),
                                 [this](const auto& place) { return place.component == this; });
  if (self == placed.end()) return {};

  // The best is the one most straight ahead for its distance.
  Ref<Selectable> best;
  float bestScore = 0;
  for (const auto& place : placed) {
    auto* control = dynamic_cast<Selectable*>(place.component);
    if (!control || control == this || !control->IsInteractable()) continue;
    const Vec2 way = centerOf(place) - centerOf(*self);
    const float ahead = way.x * screenDirection.x + way.y * screenDirection.y;
    // Divides the distance ahead by the squared distance. With a direction of length 1, a control
    // 100 pixels straight ahead scores 0.01, and one that is also 100 to the side 0.005. Those
    // beside or behind score 0 and are never chosen.
    const float score = ahead > 1 ? ahead / (way.x * way.x + way.y * way.y) : 0;
    // Skips controls that something else covers at their center.
    if (score > bestScore && Input::HitTest(centerOf(place)).Pointer() == control) {
      best = control;
      bestScore = score;
    }
  }
  return best;
}

void Button::OnClick() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnKey(const platform::KeyEvent& key) {
  if (key.name != "Space") return;
  // A popup that opened over the focused button is modal for the keyboard too.
  for (const auto& place : PlacePressables()) {
    if (place.component != this) continue;
    if (Input::HitTest(place.toScreen * LocalBounds().Center()).Pointer() == this) OnClick();
    return;
  }
}

void Toggle::OnCreate() {
  onClick.Add(*this, [this] { SetOn(!on_); });
  if (checkmark) checkmark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (checkmark) checkmark->SetActive(on);
  // Raised only on a change, after the state and checkmark are updated, so listeners see the new
  // value.
  if (std::exchange(on_, on) != on) onValueChanged.Raise();
}

}  // namespace tarovin
