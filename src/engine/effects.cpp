/*
 * Draws two effects as plain polygons, computed anew at each drawing from a small list of records.
 * A burst stores how each particle started and its age, and its place follows from these alone; a
 * trail stores recent world positions with their times. Updates age and drop the records, and
 * drawing leaves them unchanged.
 */
#include "engine/effects.h"

#include "engine/fault.h"
#include "engine/services.h"

namespace tarovin {
namespace {

/// The corners of a particle of size 1.
std::vector<Vec2> Outline(Particles::Shape shape) {
  if (shape == Particles::Shape::Confetti) {
    return {{-0.5f, -0.25f}, {0.5f, -0.25f}, {0.5f, 0.25f}, {-0.5f, 0.25f}};
  }
  // Ten corners, 36 degrees apart. A star pulls its odd ones in to 0.24, which makes five points;
  // a drop keeps them all at 0.5 and looks nearly round.
  std::vector<Vec2> corners(10);
  for (int i = 0; i < 10; ++i) {
    const bool notch = shape == Particles::Shape::Star && i % 2 == 1;
    corners[i] = Direction(36.0f * i) * (notch ? 0.24f : 0.5f);
  }
  return corners;
}

}  // namespace

void Particles::Play() {
  for (int i = 0; i < count; ++i) {
    // Half the spread goes to either side of 90 degrees: a spread of 60 gives 60 to 120, and 360
    // gives the whole circle.
    const Vec2 direction = Direction(90 + RandomFloat(-spread, spread) / 2);
    particles_.push_back({direction * speed * RandomFloat(0.45f, 1), RandomFloat(-300, 300),
                          size * RandomFloat(0.6f, 1), At(colors, i % Count(colors))});
  }
}

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

void Particles::OnUpdate() {
  for (Particle& particle : particles_) particle.age += Clock().delta;
  // Removal at the full lifetime keeps the size factor in Draw above zero.
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
}

void Particles::Draw(const Brush& brush) const {
  if (particles_.empty()) return;
  const auto outline = Outline(shape);
  for (const Particle& particle : particles_) {
    const float t = particle.age;
    // Full size for two thirds of the lifetime, then an even shrinking to nothing: with a lifetime
    // of 1.2, the factor is 1 until 0.8 and 0.5 at 1.0.
    const float shown = particle.size * std::min(3 * (1 - t / lifetime), 1.0f);
    const Matrix place = Matrix::Place(particle.velocity * t - Vec2{0, gravity * t * t / 2},
                                       {shown, shown}, particle.spin * t);
    auto corners = outline;
    for (Vec2& corner : corners) corner = place * corner;
    brush.Polygon(std::move(corners), particle.color * color);
  }
}

// Runs after the updates, so it records where they left the object. A resting object adds no
// points, and its old ones expire until one is left, which is too few to draw.
void Trail::OnLateUpdate() {
  const Vec2 position = Owner().WorldPosition();
  if (points_.empty() || points_.back().position != position) {
    points_.push_back({position, Clock().now});
  }
  while (points_.size() > 1 && Clock().now - points_.front().time > seconds) points_.pop_front();
}

void Trail::Draw(const Brush& brush) const {
  const std::size_t count = points_.size();
  if (count < 2) return;

  // Out along one side and back along the other.
  std::vector<Vec2> outline(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    // The direction at a point runs from its former neighbor to its next one; an end point stands
    // in for its own lacking neighbor.
    const Vec2 way =
        points_[std::min(i + 1, count - 1)].position - points_[i == 0 ? 0 : i - 1].position;
    // The oldest point has no width and the newest has half of it on either side: with five points
    // and a width of 0.25, the halves are 0, 0.03125, 0.0625, 0.09375 and 0.125.
    const float half = width / 2 * static_cast<float>(i) / static_cast<float>(count - 1);
    // Where both neighbors coincide there is no direction, and dividing by its length of zero must
    // be avoided.
    const Vec2 side = way == Vec2{} ? way : Vec2{-way.y, way.x} * (half / way.Length());
    outline[i] = points_[i].position + side;
    outline[2 * count - 1 - i] = points_[i].position - side;
  }
  // The points are in world space while the brush works in the object's, so the object's own
  // transform is undone first.
  brush.Within(Owner().ToWorld().Inverse()).Polygon(std::move(outline), color);
}

}  // namespace tarovin
