#pragma once

#include <map>
#include <string>

#include "driver/driver.h"
#include "monkey/dice.h"

namespace tarovin {

/// The monkey's gestures: taps, double taps, drags, second fingers, keys and the wheel. They favour
/// the controls that they have touched least, and so get everywhere in time.
class Hands {
 public:
  Hands(Driver& app, Dice& dice) : app_(app), dice_(dice) {}

  /// Makes one gesture and tells which. No finger stays down.
  std::string Act();

 private:
  struct Spot {
    Vec2 point;
    std::string name;
  };

  Spot Anywhere();
  /// A control, or anywhere when there is none.
  Spot Aim();

  std::string Tap(const Spot& spot);
  std::string DoubleTap();
  std::string TwoTapsInOneFrame();
  std::string Drag();
  std::string SecondFinger();
  std::string Key();
  std::string Roll();

  void Send(platform::PointerEvent::Phase phase, Vec2 point, int finger = 0);

  Driver& app_;
  Dice& dice_;
  std::vector<Driver::SeenControl> controls_;
  std::map<std::string, int> touches_;
};

}  // namespace tarovin
