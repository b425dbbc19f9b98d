#pragma once

#include <functional>

#include "driver/driver.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "framework/content/level_model.h"

namespace tarovin {

/// Waits until an object whose answer is `wanted` flies through the middle of the screen.
inline Ref<Object> AwaitFlyer(Driver& app, const std::function<bool(const Respostas&)>& wanted) {
  Ref<Object> found;
  app.WaitFor("something to cut", [&] {
    for (const auto& flyer : FindAll<Velko_AddMeInObject>()) {
      const bool inReach = std::abs(flyer->Owner().position.y) < 1;
      if (inReach && wanted(flyer->myResponse)) found = flyer->Owner();
    }
    return static_cast<bool>(found);
  });
  return found;
}

/// A swipe so fast that in no frame the pointer is over `flyer`.
inline void Slash(Driver& app, const Object& flyer) {
  using Phase = platform::PointerEvent::Phase;
  const Vec2 middle = Driver::ScreenPointOf(flyer);
  const Vec2 reach{ScreenSize().y * 0.16f, 0};
  app.Point(Phase::Down, middle - reach);
  app.Point(Phase::Move, middle + reach);
  app.Point(Phase::Up, middle + reach);
}

}  // namespace tarovin
