#pragma once

#include <string>

#include "engine/event.h"
#include "engine/pressable.h"
#include "platform/input.h"

namespace tarovin {

/// The base of the interface's controls: it can be switched off, and can take the keyboard's focus.
class Selectable : public Pressable {
 public:
  /// The opacity that its object has while it is not interactable.
  float disabledOpacity = 0.5f;

  void SetInteractable(bool interactable);
  bool IsInteractable() const override { return interactable_; }

  void Select();
  bool IsSelected() const;
  /// The nearest interactable control above or below this one that a press could reach.
  Ref<Selectable> FindSelectableOnUp() const { return Neighbor({0, -1}); }
  Ref<Selectable> FindSelectableOnDown() const { return Neighbor({0, 1}); }

 protected:
  friend class Input;

  void OnDisable() override;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKey(const platform::KeyEvent& /*key*/) {}
  virtual void OnText(const std::string& /*typed*/) {}

 private:
  Ref<Selectable> Neighbor(Vec2 screenDirection) const;

  bool interactable_ = true;
};

/// Raises `onClick` when it is pressed and released, or has the focus when Space goes down.
class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void OnClick() override;
  void OnKey(const platform::KeyEvent& key) override;
};

/// A button that flips a flag.
class Toggle : public Button {
 public:
  /// Shown while the flag is on.
  Ref<Object> checkmark;
  /// Raised whenever the flag changes, by a click or by `SetOn`.
  Event<> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 protected:
  void OnCreate() override;

 private:
  bool on_ = false;
};

/// Passes the pointer's messages on as events, for bindings made in the scene. Its object needs a
/// control or a collider.
class PointerEvents : public Component {
 public:
  Event<> onPress;
  Event<> onRelease;
  Event<> onEnter;
  Event<> onExit;

 protected:
  void OnPress() override { onPress.Raise(); }
  void OnRelease() override { onRelease.Raise(); }
  void OnPointerEnter() override { onEnter.Raise(); }
  void OnPointerExit() override { onExit.Raise(); }
};

}  // namespace tarovin
