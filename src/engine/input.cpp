/*
 * Turns the platform's queued events into messages to the objects they concern. A pointer event
 * first settles which pointer leads, then updates the hovered object, and from that come press,
 * drag, release and click; keys and text go to the selected control. Hovering has to be settled
 * before a press or a release, since a press takes the hovered object and a click compares with
 * it.
 */
#include "engine/input.h"

#include "engine/camera.h"
#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"

namespace tarovin {
namespace {

using Phase = platform::PointerEvent::Phase;

// As a share of the screen's height. Small fingers wobble: a tap must not turn into a scroll.
constexpr float kDragThreshold = 0.025f;

/// The first running `T` on `object` or above it that `accepts`.
template <class T, class Accepts>
Ref<T> Enclosing(Ref<Object> object, Accepts accepts) {
  // The search climbs past a component that is not running or not accepted, and gives null when it
  // runs out of parents.
  for (; object; object = object->Parent()) {
    Ref<T> found = object->Get<T>();
    if (found && found->IsRunning() && accepts(*found)) return found;
  }
  return {};
}

}  // namespace

Vec2 PointerState::World() const { return Camera::Main()->ScreenToWorld(screen); }

Input& Input::Current() { return Engine::Current().input; }

std::optional<platform::KeyEvent> Input::KeyDown(const std::string& name) const {
  for (const auto& key : keys_) {
    if (key.name == name) return key;
  }
  return std::nullopt;
}

void Input::Select(Ref<Selectable> control) {
  // The new selection is in place before either control hears of it, so a handler that asks sees
  // the new state. Selecting the same control again tells nobody.
  const Ref<Selectable> former = std::exchange(selected_, control);
  if (former == control) return;
  if (former) former->OnDeselect();
  if (control) control->OnSelect();
}

Ref<Pressable> Input::HitTest(Vec2 screenPoint, const std::vector<Placement<Pressable>>& placed) {
  // Goes from the last placement to the first, so the later one wins where two overlap. A point
  // that is clipped, not covered or refused by the filter falls through to the next candidate.
  for (auto place = placed.rbegin(); place != placed.rend(); ++place) {
    if (!place->clip.Contains(screenPoint)) continue;
    if (!place->component->Covers(place->toScreen.Inverse() * screenPoint)) continue;
    const auto filter = place->component->Owner().Get<IHitFilter>();
    if (!filter || filter->IsRaycastLocationValid(screenPoint)) return place->component;
  }
  return {};
}

bool Input::Dispatch() {
  // These flags and the keys last for one dispatch, so they describe the current frame alone.
  pointer_.wentDown = pointer_.wentUp = false;
  keys_.clear();
  const auto events = Platform().input.TakeEvents();
  for (const auto& event : events) std::visit([this](const auto& e) { Handle(e); }, event);
  return !events.empty();
}

void Input::Handle(const platform::PointerEvent& event) {
  const bool ends = event.phase == Phase::Up || event.phase == Phase::Cancel;
  if (event.touch && event.phase == Phase::Down) touches_.insert(event.id);
  if (event.touch && ends) touches_.erase(event.id);
  pointer_.touchCount = Count(touches_);

  // One pointer leads from its press to its release; further fingers are only counted.
  if (pointer_.held && event.id != leadingPointer_) return;
  // While nothing is held, a touch can take the lead by coming down but not by moving or lifting.
  // A second finger that stays after the first has gone therefore starts nothing.
  if (!pointer_.held && event.touch && event.phase != Phase::Down) return;
  leadingPointer_ = event.id;

  const bool moved = std::exchange(pointer_.screen, event.position) != event.position;
  Hover(ObjectUnderPointer());
  // An event at an unchanged position causes no drag.
  if (pointer_.held && moved) Drag();
  if (event.phase == Phase::Down) Press();
  if (ends && pointer_.held) Release(event.phase == Phase::Up);
  // A lifted finger hovers over nothing, unlike a mouse. This must follow the release, which needs
  // the hovered object to recognize a click.
  if (ends && event.touch) Hover(nullptr);
}

// The wheel acts on what lies under the pointer's last known position, whatever control is
// selected.
void Input::Handle(const platform::WheelEvent& event) {
  const auto view = Enclosing<ScrollView>(ObjectUnderPointer(),
                                          [](const ScrollView& v) { return v.TakesOverDrags(); });
  if (view) Guarded(*view, [&] { view->Roll(event.notches); });
}

void Input::Handle(const platform::KeyEvent& event) {
  keys_.push_back(event);
  if (selected_) Guarded(*selected_, [&] { selected_->OnKey(event); });
}

void Input::Handle(const platform::TextEvent& event) {
  if (selected_) Guarded(*selected_, [&] { selected_->OnText(event.text); });
}

void Input::Press() {
  if (pointer_.held) Release(/*completed=*/false);  // its release was lost
  pointer_.held = pointer_.wentDown = true;
  pressPoint_ = pointer_.screen;
  pressed_ = hovered_;

  const auto control = pressed_ ? pressed_->Get<Selectable>() : nullptr;
  // A press on anything but an interactable control takes the focus away from the former one.
  Select(control && control->IsInteractable() ? control : nullptr);
  Tell(pressed_, &Component::OnPress);
}

void Input::Drag() {
  // On a screen 1000 high, the pointer must get more than 25 away from where it went down before
  // an enclosing component may take the drag over.
  if (pressed_ && (pointer_.screen - pressPoint_).Length() > ScreenSize().y * kDragThreshold) {
    const auto taker =
        Enclosing<Pressable>(pressed_, [](const Pressable& p) { return p.TakesOverDrags(); });
    // Once the taker's object is the pressed one, this is false, so the handover does not repeat
    // as the drag goes on.
    if (taker && &taker->Owner() != pressed_.Pointer()) {
      // The former object gets its release but no click, so a scroll that begins on a button does
      // not trigger it.
      Tell(std::exchange(pressed_, taker->Owner()), &Component::OnRelease);
      // The new owner's drag starts where the finger came down.
      const Vec2 now = std::exchange(pointer_.screen, pressPoint_);
      // The taker sees the press at its original point, and the drag message below then shows it
      // the whole distance covered so far.
      Tell(pressed_, &Component::OnPress);
      pointer_.screen = now;
    }
  }
  Tell(pressed_, &Component::OnDrag);
}

void Input::Release(bool completed) {
  pointer_.held = false;
  pointer_.wentUp = true;
  // The state is cleared before any message goes out, so handlers already find the pointer
  // released.
  const Ref<Object> object = std::exchange(pressed_, nullptr);
  // A click needs the release to happen over the pressed object; a cancelled or lost press gives a
  // release alone.
  const bool clicked = completed && object == hovered_;
  Tell(object, &Component::OnRelease);
  if (clicked) Tell(object, &Component::OnClick);
}

void Input::Hover(Ref<Object> object) {
  const Ref<Object> former = std::exchange(hovered_, object);
  if (former == object) return;
  // The old object hears of the exit before the new one hears of the entry, and null on either
  // side is skipped by Tell.
  Tell(former, &Component::OnPointerExit);
  Tell(object, &Component::OnPointerEnter);
}

Ref<Object> Input::ObjectUnderPointer() const {
  const auto hit = HitTest(pointer_.screen);
  return hit ? &hit->Owner() : nullptr;
}

// Sends one of the component's message methods to the object, or does nothing when the object is
// null or gone.
void Input::Tell(Ref<Object> object, void (Component::*message)()) {
  if (object) object->Send([&](Component& component) { (component.*message)(); });
}

}  // namespace tarovin
