/*
 * Makes random gestures on the app and describes each in words. Act takes a new list of controls,
 * rolls for the kind of gesture and hands over to one of the methods, which mostly get their
 * target from Aim. Aim reads that list and counts touches in touches_, which lasts as long as the
 * object. With the same seed and the same screens the gestures repeat, so the order of the draws
 * matters.
 */
#include "monkey/hands.h"

#include "engine/camera.h"
#include "shell/menu/menu_button.h"

namespace tarovin {
namespace {

using Phase = platform::PointerEvent::Phase;

constexpr const char* kKeys[] = {"Enter", "Tab",  "Escape", "Backspace", "Delete", "Left", "Right",
                                 "Up",    "Down", "Home",   "End",       "Space",  "A",    "Z"};
constexpr const char* kTexts[] = {"a", "Ç", "7", " ", "ana", "<b>{}%s", "\"\\", "🐒", "\xff"};

/// Tells cards of one name apart by what they say.
std::string Identity(Object& control) {
  const auto texts = control.GetAll<Text>();
  return Scenes().Active() + control.name + (texts.empty() ? "" : texts.front()->text);
}

}  // namespace

std::string Hands::Act() {
  controls_ = app_.Controls();
  // Out of 100: 46 aimed taps, 8 taps anywhere, 10 double taps, 5 pairs in one frame, 15 drags, 5
  // with two fingers, 8 keys and 3 turns of the wheel.
  const int roll = dice_.Below(100);
  if (roll < 46) return Tap(Aim());
  if (roll < 54) return Tap(Anywhere());
  if (roll < 64) return DoubleTap();
  if (roll < 69) return TwoTapsInOneFrame();
  if (roll < 84) return Drag();
  if (roll < 89) return SecondFinger();
  return roll < 97 ? Key() : Roll();
}

Hands::Spot Hands::Anywhere() {
  // Braces fix the order of the two draws, x before y.
  const Vec2 point{dice_.UpTo(ScreenSize().x), dice_.UpTo(ScreenSize().y)};
  return {point, fmt::format("({:.0f}, {:.0f})", point.x, point.y)};
}

Hands::Spot Hands::Aim() {
  if (controls_.empty()) return Anywhere();
  // The menu bar would soon end every visit, so it has to be drawn twice.
  const auto draw = [&] {
    // The second draw may be a menu button again. If a quarter of the controls are, one draw in 16
    // ends on one.
    const auto control = dice_.Pick(controls_);
    return control.object->Get<MenuButtonBehaviour>() ? dice_.Pick(controls_) : control;
  };
  const auto first = draw();
  const auto second = draw();
  // Of two candidates the less touched wins, and the first on a tie: with counts 3 and 1 the
  // second is taken. A control not met before counts as 0.
  const auto& chosen =
      touches_[Identity(*second.object)] < touches_[Identity(*first.object)] ? second : first;
  ++touches_[Identity(*chosen.object)];
  return {chosen.point, chosen.object->name};
}

std::string Hands::Tap(const Spot& spot) {
  app_.Tap(spot.point);
  return "tap " + spot.name;
}

std::string Hands::DoubleTap() {
  const Spot spot = Aim();
  app_.Tap(spot.point);
  app_.Wait(dice_.UpTo(0.3f));
  return "double " + Tap(spot);
}

std::string Hands::TwoTapsInOneFrame() {
  const Spot spots[] = {Aim(), Aim()};
  // No step in between, so both taps wait for the same frame.
  for (const Spot& spot : spots) {
    Send(Phase::Down, spot.point);
    Send(Phase::Up, spot.point);
  }
  app_.Step();
  return "tap " + spots[0].name + " and at once " + spots[1].name;
}

std::string Hands::Drag() {
  const Spot from = dice_.OneIn(4) ? Anywhere() : Aim();
  const Spot to = dice_.OneIn(2) ? Anywhere() : Aim();
  app_.Point(Phase::Down, from.point);
  app_.Point(Phase::Move, Lerp(from.point, to.point, 0.5f));
  app_.Point(Phase::Move, to.point);
  if (dice_.OneIn(4)) app_.Wait(dice_.UpTo(1));
  const bool canceled = dice_.OneIn(8);
  // Up or Cancel, the gesture ends here, so nothing is held when the next one starts.
  app_.Point(canceled ? Phase::Cancel : Phase::Up, to.point);
  return "drag " + from.name + " to " + to.name + (canceled ? ", canceled" : "");
}

std::string Hands::SecondFinger() {
  const Spot spots[] = {Aim(), Aim()};
  for (const int finger : {1, 2}) {
    Send(Phase::Down, spots[finger - 1].point, finger);
    app_.Step();
  }
  const int first = 1 + dice_.Below(2);
  // The fingers are 1 and 2, so 3 - first is the other one. They may lift in either order, each in
  // a frame of its own.
  for (const int finger : {first, 3 - first}) {
    Send(Phase::Up, spots[finger - 1].point, finger);
    app_.Step();
  }
  return "fingers on " + spots[0].name + " and " + spots[1].name;
}

std::string Hands::Key() {
  if (dice_.OneIn(3)) {
    const std::string text = dice_.Pick(kTexts);
    app_.Type(text);
    return "type " + text;
  }
  const std::string key = dice_.Pick(kKeys);
  app_.Key(key, dice_.OneIn(5));
  return "key " + key;
}

std::string Hands::Roll() {
  const Spot spot = Aim();
  Send(Phase::Move, spot.point);
  // Runs from -10 to just under 6, so about five turns in eight are negative.
  app_.platform.Send(platform::WheelEvent{{0, dice_.UpTo(16) - 10}});
  app_.Step();
  return "wheel over " + spot.name;
}

void Hands::Send(Phase phase, Vec2 point, int finger) {
  const bool touch = finger > 0 || Platform().host.IsHandheld();
  app_.platform.Send(platform::PointerEvent{phase, point, finger, touch});
}

}  // namespace tarovin
