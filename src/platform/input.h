#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace tarovin::platform {

/// The mouse with its primary button, or one finger. Positions are screen pixels from the top left.
struct PointerEvent {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Move;
  Vec2 position;
  int id = 0;  ///< Tells fingers apart.
  bool touch = false;
};

/// Notches of the wheel; y is positive when it rolls away from the user.
struct WheelEvent {
  Vec2 notches;
};

/// A key went down or repeats. Names: "Enter" (both of them), "Tab", "Escape", "Backspace",
/// "Delete", "Left", "Right", "Up", "Down", "Home", "End", "Space" and "A" to "Z".
struct KeyEvent {
  std::string name;
  bool shift = false;
};

/// Typed or pasted UTF-8 text, with dead keys already composed.
struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

class Input {
 public:
  virtual ~Input() = default;

  /// What happened since the last call, in order.
  virtual std::vector<InputEvent> TakeEvents() = 0;

  /// A field at this place on the screen has the focus: a phone raises its keyboard.
  virtual void BeginTextEntry(Rect field, bool password) = 0;
  virtual void EndTextEntry() = 0;
};

}  // namespace tarovin::platform
