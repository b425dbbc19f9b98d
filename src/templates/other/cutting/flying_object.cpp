/*
 * Ends an object's flight, either beyond the bounds or by a cut. A cut leaves copies of the pieces
 * and the splash in the object's place and hides the object itself, which makes a pooled one idle
 * again.
 */
#include "templates/other/cutting/flying_object.h"

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

// How far an object may get, in world units, before it is put away.
constexpr float kBelowScreen = 175 / kReferencePixelsPerUnit;
constexpr float kHighest = 9;
constexpr float kFarthestAside = 11;

// The lower bound follows the main camera's view, while the upper and side bounds are fixed world
// coordinates.
bool HasLeftTheScreen(Vec2 at) {
  const float lowest = Camera::Main()->ViewportToWorld({}).y - kBelowScreen;
  return at.y < lowest || at.y > kHighest || std::abs(at.x) > kFarthestAside;
}

}  // namespace

void NinjaObjectEngine::OnUpdate() {
  Object& object = Owner();
  if (object.rotation != 0) object.rotation += rotation * Clock().delta;
  if (!HasLeftTheScreen(object.WorldPosition())) return;
  Contains(object.name, "Clone") ? object.Destroy() : object.SetActive(false);
}

Object& NinjaObjectEngine::CopyInPlace(const Prefab& prefab) const {
  Object& copy = Instantiate(prefab);
  copy.position = Owner().WorldPosition();
  copy.rotation = Owner().rotation;
  return copy;
}

// `tint` is either one verdict or four color channels, and so selects the overload of `SetColor`.
template <class... Tint>
void NinjaObjectEngine::Cut(Tint... tint) {
  const Vec2 push = Direction(Owner().rotation) * force;
  if (topPiece) CopyInPlace(topPiece).Get<RigidBody>()->AddForce(-push);
  if (bottomPiece) CopyInPlace(bottomPiece).Get<RigidBody>()->AddForce(push);
  if (splash) CopyInPlace(splash).Get<SplashBehaviour>()->SetColor(tint...);
  Owner().SetActive(false);
}

void NinjaObjectEngine::InstantiateCut(bool correct) { Cut(correct); }

void NinjaObjectEngine::InstantiateCut() { Cut(color.r, color.g, color.b, color.a); }

void SplashBehaviour::SetColor(float r, float g, float b, float a) {
  for (const auto& renderer : Owner().GetAll<Renderer>()) renderer->color = {r, g, b, a};
}

void HalfWindow::OnStart() {
  // The signed distance to the nearest multiple of 90, from -45 to 45. A piece at 100 degrees
  // gives 10: the window turns back to 90, and the picture, turned by 10 inside it, stands at 100
  // again.
  const float offAxis = std::remainder(Owner().Parent()->rotation, 90.0f);
  Owner().rotation = -offAxis;
  Owner().Child(0).rotation = offAxis;
}

}  // namespace tarovin
