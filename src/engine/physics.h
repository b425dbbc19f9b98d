#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/pressable.h"

namespace tarovin {

/// A shape that takes presses and makes contacts. By default it is its object's rectangle, or, on
/// an object without a size, what the object's renderer covers.
class Collider : public Pressable {
 public:
  enum class Shape { Box, Circle, Polygon };

  Shape shape = Shape::Box;
  /// In place of the default rectangle. A circle is the largest one inside it.
  std::optional<Rect> rect;
  /// The corners of a convex `Polygon`.
  std::vector<Vec2> points;

  /// Contacts are reported between a trigger and any other collider.
  bool isTrigger = false;
  /// Touches whatever lay between its last place and this one, however fast it moves.
  bool swept = false;
  bool takesPresses = true;

  Rect LocalBounds() const override;
  bool Covers(Vec2 localPoint) const override;
  bool OverlapPoint(Vec2 worldPoint) const;
  /// Forgets its last place, so that a jump is not swept.
  void Teleport() { lastPlace_.reset(); }

  Pressable* AsPressable() override { return takesPresses ? this : nullptr; }

 protected:
  void OnCreate() override;
  void OnEnable() override { Teleport(); }

 private:
  friend class Physics;

  std::vector<Vec2> Corners() const;

  std::optional<Vec2> lastPlace_;
};

/// Moves its object like a thrown thing, in world units, on the same path at any frame rate. It
/// comes to rest when its object is hidden.
class RigidBody : public Component {
 public:
  static constexpr float kGravity = -9.81f;

  Vec2 velocity;
  float gravityScale = 1;
  float mass = 1;

  /// A push that lasts a fiftieth of a second.
  void AddForce(Vec2 force) { velocity += force * (0.02f / mass); }

 protected:
  void OnCreate() override;
  void OnDisable() override { velocity = {}; }
};

/// Moves the bodies and reports the contacts, once a frame.
class Physics {
 public:
  void Step();

  /// Every running collider that covers a point of the world.
  static std::vector<Ref<Collider>> OverlapPoint(Vec2 worldPoint);

 private:
  using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

  static void MoveBodies();
  static std::vector<Contact> FindContacts();
  static void Tell(const Contact& contact, void (Component::*message)(Collider&));

  std::vector<Contact> contacts_;
};

}  // namespace tarovin
