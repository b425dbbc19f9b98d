#include "templates/other/cutting/flying_object.h"

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

bool HasLeftTheScreen(Vec2 at) {
  const float bottom = Camera::Main()->ViewportToWorld({}).y - 175 / kReferencePixelsPerUnit;
  return at.y < bottom || at.y > 9 || std::abs(at.x) > 11;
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
  const float offAxis = std::remainder(Owner().Parent()->rotation, 90.0f);
  Owner().rotation = -offAxis;
  Owner().Child(0).rotation = offAxis;
}

}  // namespace tarovin
