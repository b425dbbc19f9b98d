/*
 * Drives the engine frame by frame through Step, which every wait and every input ends up calling.
 * An input is sent to the platform first and then given a frame in which to act. Texts and
 * Controls work out afresh what is in view, and tapping by name or object relies on Controls for a
 * point where the press lands. Time is counted in frames of frameSeconds, so limits and pauses are
 * game time and not real time.
 */
#include "driver/driver.h"

#include <algorithm>
#include <fstream>

#include "core/director.h"
#include "engine/camera.h"
#include "engine/placement.h"

namespace tarovin {
namespace {

using Phase = platform::PointerEvent::Phase;

/// Where to try for a control that something covers in part, as shares of its rectangle.
constexpr Vec2 kProbes[] = {
    {0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

// Maps the component's bounds to the screen and cuts them to its clip. The result is empty when
// nothing is left, which callers take as out of view.
template <class T>
Rect RectInView(const Placement<T>& place) {
  return place.toScreen.Bounds(place.component->LocalBounds()).Intersection(place.clip);
}

}  // namespace

// The engine takes its services from the platform, so `platform` must stay declared before
// `engine` in the class.
Driver::Driver(platform::HeadlessOptions options)
    : platform(std::move(options)), engine(platform.GetServices()) {}

void Driver::Step() {
  if (engine.services.http.IsBusy()) platform.WaitForHttp();
  platform.Advance(frameSeconds);
  // If this hook throws, the clock has already advanced but the engine has not run the frame.
  if (beforeFrame) beforeFrame();
  if (paints) {
    engine.Frame(frameSeconds);
  } else {
    engine.Step(frameSeconds);
  }
  if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
  // The margin of half a frame absorbs rounding: 0.1 s at 60 frames a second is six steps, never a
  // seventh for a tiny remainder. Zero or negative time runs no frame.
  for (double left = seconds; left > frameSeconds / 2; left -= frameSeconds) Step();
}

void Driver::WaitFor(const std::string& what, const std::function<bool()>& condition,
                     double limit) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (double waited = 0; !condition(); waited += frameSeconds) {
    if (waited > limit) {
      throw Fault("waited {} s in vain for {}; the scene is \"{}\"", limit, what,
                  Scenes().Active());
    }
    Step();
  }
}

void Driver::Until(const std::string& scene) {
  WaitFor("play in \"" + scene + "\"",
          [&] { return Scenes().Active() == scene && Director().IsPlaying(); });
}

void Driver::UntilPlaying() {
  WaitFor("play", [] { return Director().IsPlaying(); });
}

void Driver::Point(Phase phase, Vec2 point) {
  platform.Send(platform::PointerEvent{phase, point, 0, engine.services.host.IsHandheld()});
  Step();
}

void Driver::Tap(Vec2 point) {
  Point(Phase::Down, point);
  Point(Phase::Up, point);
}

void Driver::Tap(const std::string& name) {
  // Returns right after the tap, because its frames can change the scene and make this list stale.
  for (const SeenControl& control : Controls()) {
    if (control.object->name == name) return Tap(control.point);
  }
  throw Fault("no control \"{}\" can be reached in \"{}\"", name, Scenes().Active());
}

void Driver::Tap(const Object& object) {
  const auto controls = Controls();
  // Climbs from the object outwards, so the nearest control wins: a label in a button in a
  // pressable panel taps the button.
  for (const Object* around = &object; around; around = around->Parent().Pointer()) {
    for (const SeenControl& control : controls) {
      if (control.object.Pointer() == around) return Tap(control.point);
    }
  }
  throw Fault("no press can reach \"{}\" in \"{}\"", object.name, Scenes().Active());
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Point(Phase::Down, from);
  // A duration below one frame still gives one step, which keeps the division below from being by
  // zero. The last step has share 1, so the pointer ends exactly at `to`.
  const int steps = std::max(static_cast<int>(seconds / frameSeconds), 1);
  for (int i = 1; i <= steps; ++i) {
    Point(Phase::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }
  // A hand rests for a moment before it lets go.
  Wait(0.1);
  Point(Phase::Up, to);
}

void Driver::Type(const std::string& text) {
  platform.Send(platform::TextEvent{text});
  Step();
}

void Driver::Key(const std::string& name, bool shift) {
  platform.Send(platform::KeyEvent{name, shift});
  Step();
}

std::vector<Driver::SeenText> Driver::Texts() const {
  std::vector<SeenText> texts;
  for (const Camera* camera : Camera::All()) {
    // Turns screen pixels into reference pixels: if the camera's rectangle is half the reference
    // height, the factor is 2 and text 20 pixels high counts as 40.
    const float toReference = kReferenceSize.y / camera->ScreenRect().height;
    for (const auto& place : PlaceRenderers(*camera)) {
      auto* text = dynamic_cast<Text*>(place.component);
      if (!text || text->text.empty() || text->color.a <= 0 || RectInView(place).Empty()) continue;
      const float size = text->ShownFontSize() * place.toScreen.Stretch().y * toReference;
      texts.push_back({text, RectInView(place), size});
    }
  }
  return texts;
}

std::vector<Driver::SeenControl> Driver::Controls() const {
  std::vector<SeenControl> controls;
  // One set of placements serves both the list and the hit tests, so they agree with each other.
  const auto placed = PlacePressables();
  for (const auto& place : placed) {
    const Rect rect = RectInView(place);
    if (!place.component->IsControl() || rect.Empty()) continue;
    for (const Vec2 probe : kProbes) {
      // For a rectangle at (100, 40) of 80 by 20, the probe {0.25, 0.5} gives the point (120, 50).
      const Vec2 point = rect.Min() + rect.Size() * probe;
      // Something else takes a press here, so the next probe is tried. A control that fails all
      // probes is left out.
      if (Input::HitTest(point, placed).Pointer() != place.component) continue;
      // Disabled controls are listed too. CanTap filters them out, whereas Tap presses them all
      // the same.
      controls.push_back(
          {place.component->Owner(), rect, point, place.component->IsInteractable()});
      break;
    }
  }
  return controls;
}

bool Driver::Shows(const std::string& part) const {
  const auto texts = Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const SeenText& seen) { return Contains(seen.text->text, part); });
}

bool Driver::CanTap(const std::string& control) const {
  const auto controls = Controls();
  return std::any_of(controls.begin(), controls.end(), [&](const SeenControl& seen) {
    return seen.enabled && seen.object->name == control;
  });
}

Vec2 Driver::ScreenPointOf(const Object& object) {
  return Camera::Main()->WorldToScreen() * (object.ToWorld() * object.LocalRect().Center());
}

void Driver::Shot(const std::string& file) {
  // Steps do not paint unless `paints` is set, so the picture must be refreshed before it is read.
  engine.display.Refresh();
  std::ofstream png(file, std::ios::binary);
  if (!(png << platform.ScreenPng())) throw Fault("{} cannot be written", file);
}

}  // namespace tarovin
