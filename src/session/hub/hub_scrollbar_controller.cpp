#include "session/hub/hub_scrollbar_controller.h"

#include "engine/renderer.h"

namespace tarovin {
namespace {

/// The grays of an arrow's face and of its glyph.
struct Look {
  float face;
  float glyph;
};
constexpr Look kEnabled{0.94f, 0.31f};
constexpr Look kDisabled{0.94f, 0.63f};
constexpr Look kHovered{0.77f, 0.31f};
constexpr Look kPressed{0.47f, 1};

constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatInterval = 0.06;
constexpr float kEndTolerance = 2e-6f;

void Paint(const Button& arrow, Look look) {
  arrow.Owner().Get<Renderer>()->color = {look.face, look.face, look.face, 1};
  arrow.Owner().Child(0).Get<Renderer>()->color = {look.glyph, look.glyph, look.glyph, 1};
}

void ButtonEnable(const Button& arrow) {
  if (arrow.IsInteractable()) Paint(arrow, kEnabled);
}

void ButtonDisable(const Button& arrow) { Paint(arrow, kDisabled); }

void Switch(Button& arrow, bool on) {
  if (arrow.IsInteractable() == on) return;
  arrow.SetInteractable(on);
  on ? ButtonEnable(arrow) : ButtonDisable(arrow);
}

}  // namespace

bool HubScrollbarController::Wake() const {
  ButtonEnable(ThisButton());
  ButtonEnable(*otherButton);
  if (!ThisButton().IsInteractable()) ButtonDisable(ThisButton());
  return ThisButton().IsInteractable();
}

void HubScrollbarController::Click(bool& held) {
  if (!Wake()) return;
  Paint(ThisButton(), kPressed);
  held = true;
  StopRoutines();
  Launch(StepWhileHeld());
}

void HubScrollbarController::Release(bool& held) {
  // Also for an arrow that was switched off under the finger.
  held = false;
  if (Wake()) Paint(ThisButton(), kHovered);
}

void HubScrollbarController::MouseEnter() {
  if (Wake()) Paint(ThisButton(), kHovered);
}

Routine HubScrollbarController::StepWhileHeld() {
  for (double wait = kRepeatDelay; isIncrementing_ || isDecrementing_; wait = kRepeatInterval) {
    Increment();
    Decrement();
    co_await Seconds(wait);
  }
}

void HubScrollbarController::Increment() {
  if (isIncrementing_ && ThisButton().IsInteractable()) target->SetValue(target->Value() + Step);
}

void HubScrollbarController::Decrement() {
  if (isDecrementing_) target->SetValue(target->Value() - Step);
}

void HubScrollbarController::CheckButtons() {
  Switch(ThisButton(), target->Value() < 1 - kEndTolerance);
  Switch(*otherButton, target->Value() > kEndTolerance);
}

}  // namespace tarovin
