#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/placement.h"
#include "engine/pressable.h"
#include "platform/input.h"

namespace tarovin {

class Selectable;

/// The mouse or the first finger, as this frame found it.
struct PointerState {
  Vec2 screen;  ///< Pixels from the top left.
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  int touchCount = 0;

  /// The point under it, as the main camera shows it.
  Vec2 World() const;
  /// The same point in the space of `object`.
  Vec2 In(const Object& object) const { return object.ToWorld().Inverse() * World(); }
};

/// Takes the platform's events to the objects under the pointer and to the focused control.
class Input {
 public:
  static Input& Current();

  const PointerState& Pointer() const { return pointer_; }
  /// The key of that name, if it went down in this frame.
  std::optional<platform::KeyEvent> KeyDown(const std::string& name) const;

  /// The control that has the keyboard's focus.
  Ref<Selectable> Selected() const { return selected_; }
  void Select(Ref<Selectable> control);

  /// The topmost thing that a press at this screen point would meet.
  static Ref<Pressable> HitTest(
      Vec2 screenPoint, const std::vector<Placement<Pressable>>& placed = PlacePressables());

  /// Delivers this frame's events and tells whether there were any.
  bool Dispatch();

 private:
  void Handle(const platform::PointerEvent& event);
  void Handle(const platform::WheelEvent& event);
  void Handle(const platform::KeyEvent& event);
  void Handle(const platform::TextEvent& event);

  void Press();
  void Drag();
  void Release(bool completed);
  void Hover(Ref<Object> object);
  Ref<Object> ObjectUnderPointer() const;
  static void Tell(Ref<Object> object, void (Component::*message)());

  PointerState pointer_;
  int leadingPointer_ = 0;
  std::set<int> touches_;
  Vec2 pressPoint_;
  Ref<Object> pressed_;
  Ref<Object> hovered_;
  Ref<Selectable> selected_;
  std::vector<platform::KeyEvent> keys_;
};

inline const PointerState& Pointer() { return Input::Current().Pointer(); }

}  // namespace tarovin
