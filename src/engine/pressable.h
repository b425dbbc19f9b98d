#pragma once

#include "engine/object.h"

namespace tarovin {

/// The base of whatever the pointer can meet. The topmost one takes a press, and every component of
/// its object hears of it.
class Pressable : public Component {
 public:
  /// What it covers in its object's space.
  virtual Rect LocalBounds() const { return Owner().LocalRect(); }
  virtual bool Covers(Vec2 localPoint) const { return LocalBounds().Contains(localPoint); }

  /// Whether it is meant to be pressed, and whether a press would do anything now.
  virtual bool IsControl() const { return true; }
  virtual bool IsInteractable() const { return true; }
  /// Whether a press on one of its descendants becomes its own once the pointer moves.
  virtual bool TakesOverDrags() const { return false; }

  Pressable* AsPressable() override { return this; }
};

/// Swallows the presses on its rectangle: what makes a popup modal.
class Blocker : public Pressable {
 public:
  bool IsControl() const override { return false; }
};

/// The role of a component that narrows down where its object can be pressed.
struct IHitFilter {
  virtual ~IHitFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace tarovin
