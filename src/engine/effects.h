#pragma once

#include <deque>
#include <vector>

#include "engine/renderer.h"

namespace tarovin {

/// Throws small shapes from its object's origin; they fall, spin, shrink and vanish. Lengths are in
/// the object's space.
class Particles : public Renderer {
 public:
  enum class Shape { Star, Confetti, Drop };

  Shape shape = Shape::Star;
  std::vector<Color> colors{kWhite};
  int count = 24;
  float size = 40;
  float speed = 900;
  float gravity = 1200;
  float lifetime = 1.2f;
  /// They leave within `spread` degrees around straight up.
  float spread = 360;
  bool playOnEnable = false;

  /// One burst of `count`.
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override { particles_.clear(); }
  void OnUpdate() override;
  void Draw(const Brush& brush) const override;

 private:
  struct Particle {
    Vec2 velocity;
    float spin = 0;
    float size = 0;
    Color color;
    float age = 0;
  };

  std::vector<Particle> particles_;
};

/// A ribbon that follows its object through the world and tapers off behind it.
class Trail : public Renderer {
 public:
  float width = 0.25f;  ///< At its head, in world units.
  float seconds = 0.2f;

  void Clear() { points_.clear(); }

 protected:
  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;
  void Draw(const Brush& brush) const override;

 private:
  struct Point {
    Vec2 position;
    double time = 0;
  };

  std::deque<Point> points_;
};

}  // namespace tarovin
