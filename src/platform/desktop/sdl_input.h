#pragma once

#include <SDL.h>

#include <utility>

#include "platform/input.h"

namespace tarovin::platform {

/// Turns SDL's mouse, touch and keyboard events into the app's. Ctrl+V arrives as text.
class SdlInput : public Input {
 public:
  std::vector<InputEvent> TakeEvents() override { return std::exchange(events_, {}); }
  void BeginTextEntry(Rect field, bool password) override;
  void EndTextEntry() override {}

  void Handle(const SDL_Event& event, Vec2 screenSize);
  bool HasEvents() const { return !events_.empty(); }

 private:
  void AddMouse(PointerEvent::Phase phase, int x, int y);
  void AddFinger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& finger, Vec2 screenSize);
  void AddKey(const SDL_Keysym& key);
  void AddText(std::string text);

  std::vector<InputEvent> events_;
};

}  // namespace tarovin::platform
