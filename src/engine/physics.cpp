/*
 * Moves the bodies, then looks for touching colliders and tells both objects of each contact.
 * Colliders become convex hulls in world space, stretched along their last movement if they are
 * swept, and two hulls touch unless some edge direction separates them. `Step` keeps the contacts
 * of the last frame, so that those that are gone can be reported as ended before the present ones
 * are told.
 */
#include "engine/physics.h"

#include <algorithm>
#include <limits>

#include "engine/renderer.h"
#include "engine/roster.h"

namespace tarovin {
namespace {

constexpr int kCircleCorners = 16;

/// A convex polygon, dragged along `sweep`.
struct Hull {
  std::vector<Vec2> corners;
  Vec2 sweep;

  /// The stretch that it covers along `axis`.
  std::pair<float, float> Project(Vec2 axis) const {
    // Without corners the stretch stays inverted, from infinity to minus infinity, and so lies
    // apart from everything: an empty polygon touches nothing.
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (const Vec2 corner : corners) {
      for (const Vec2 point : {corner, corner + sweep}) {
        low = std::min(low, point.x * axis.x + point.y * axis.y);
        high = std::max(high, point.x * axis.x + point.y * axis.y);
      }
    }
    return {low, high};
  }
};

/// Whether a line along one of the edges of `a` keeps the two apart.
bool EdgeSeparates(const Hull& a, const Hull& b) {
  const auto separates = [&](Vec2 edge) {
    const auto first = a.Project({-edge.y, edge.x});
    const auto second = b.Project({-edge.y, edge.x});
    // Strict, so hulls that share just an edge or a corner do touch. An edge of no length projects
    // both hulls to 0 and never separates them, which lets a single point or a hull without a
    // sweep pass through the same test.
    return first.second < second.first || second.second < first.first;
  };
  for (std::size_t i = 0; i < a.corners.size(); ++i) {
    if (separates(a.corners[(i + 1) % a.corners.size()] - a.corners[i])) return true;
  }
  // Dragging a polygon adds edges along the sweep, so this direction has to be tested besides its
  // own edges.
  return separates(a.sweep);
}

bool Touch(const Hull& a, const Hull& b) { return !EdgeSeparates(a, b) && !EdgeSeparates(b, a); }

}  // namespace

void Collider::OnCreate() { Roster<Collider>::Join(*this); }

// A polygon's points come first, then `rect`, then the renderer of an object without a size, and
// last the object's rectangle. A polygon without points falls through to the others.
Rect Collider::LocalBounds() const {
  if (shape == Shape::Polygon && !points.empty()) {
    Rect bounds = Rect::Around(points.front(), {});
    for (const Vec2 point : points) bounds = bounds.Union(Rect::Around(point, {}));
    return bounds;
  }
  if (rect) return *rect;
  const auto renderer = Owner().size == Vec2{} ? Owner().Get<Renderer>() : nullptr;
  return renderer ? renderer->LocalBounds() : Owner().LocalRect();
}

std::vector<Vec2> Collider::Corners() const {
  if (shape == Shape::Polygon) return points;
  const Rect box = LocalBounds();
  if (shape == Shape::Box)
    return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};

  std::vector<Vec2> corners(kCircleCorners);
  const float radius = std::min(box.width, box.height) / 2;
  for (int i = 0; i < kCircleCorners; ++i) {
    corners[i] = box.Center() + Direction(360.0f * i / kCircleCorners) * radius;
  }
  return corners;
}

bool Collider::Covers(Vec2 localPoint) const {
  const Rect bounds = LocalBounds();
  // The point is tested as a hull with one corner. The bounds come first, as they rule out far
  // points without projecting any edges.
  return !bounds.Empty() && bounds.Contains(localPoint) && Touch({Corners()}, {{localPoint}});
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  return Covers(Owner().ToWorld().Inverse() * worldPoint);
}

void RigidBody::OnCreate() { Roster<RigidBody>::Join(*this); }

void Physics::Step() {
  MoveBodies();
  // The new contacts are found after the bodies have moved and before the old list is replaced. A
  // contact that lasts is told again in each step.
  const auto former = std::exchange(contacts_, FindContacts());
  for (const Contact& contact : former) {
    const bool lasts = std::find(contacts_.begin(), contacts_.end(), contact) != contacts_.end();
    // Either collider may have been destroyed since the last step, which leaves its reference
    // empty.
    if (!lasts && contact.first && contact.second) Tell(contact, &Component::OnContactEnd);
  }
  for (const Contact& contact : contacts_) {
    // An earlier contact may have put one of the two away.
    if (contact.first->IsRunning() && contact.second->IsRunning()) {
      Tell(contact, &Component::OnContact);
    }
  }
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 worldPoint) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Roster<Collider>::Running()) {
    if (collider->OverlapPoint(worldPoint)) found.emplace_back(collider);
  }
  return found;
}

void Physics::MoveBodies() {
  const float seconds = Clock().delta;
  for (RigidBody* body : Roster<RigidBody>::Running()) {
    const Vec2 gain = Vec2{0, RigidBody::kGravity * body->gravityScale} * seconds;
    // Half the gain makes the path exact under constant gravity. From rest, one step of a second
    // falls 4.905; two steps of half a second fall 1.22625 and 3.67875, which is the same.
    const Vec2 way = (body->velocity + gain / 2) * seconds;
    if (way != Vec2{}) body->Owner().SetWorldPosition(body->Owner().WorldPosition() + way);
    body->velocity += gain;
  }
}

std::vector<Physics::Contact> Physics::FindContacts() {
  const auto colliders = Roster<Collider>::Running();
  const auto isTrigger = [](const Collider* collider) { return collider->isTrigger; };
  if (std::none_of(colliders.begin(), colliders.end(), isTrigger)) return {};

  std::vector<Hull> hulls;
  for (Collider* collider : colliders) {
    const Matrix toWorld = collider->Owner().ToWorld();
    const Vec2 place = toWorld * Vec2{};
    const Vec2 lastPlace = std::exchange(collider->lastPlace_, place).value_or(place);
    // The corners stand at the present place, so the sweep points back: a move from x = 0 to x =
    // 10 gives (-10, 0). Without a last place it is zero. It is already in world units, so only
    // the corners are transformed below.
    hulls.push_back({collider->Corners(), collider->swept ? lastPlace - place : Vec2{}});
    for (Vec2& corner : hulls.back().corners) corner = toWorld * corner;
  }

  std::vector<Contact> contacts;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    // Starting past `i` meets each pair once and never pairs a collider with itself.
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      const bool reported = colliders[i]->isTrigger || colliders[j]->isTrigger;
      if (reported && Touch(hulls[i], hulls[j])) contacts.emplace_back(colliders[i], colliders[j]);
    }
  }
  return contacts;
}

void Physics::Tell(const Contact& contact, void (Component::*message)(Collider&)) {
  contact.first->Owner().Send([&](Component& c) { (c.*message)(*contact.second); });
  contact.second->Owner().Send([&](Component& c) { (c.*message)(*contact.first); });
}

}  // namespace tarovin
