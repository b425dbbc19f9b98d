/*
 * Switches the scene's colliders and later restores them, keeps an update flag, and matches one
 * picture's size to another's. The flag and the recorded collider states live in one shared
 * `State`, so a pause begun by one caller can be ended by another.
 */
#include "toolkit/helpers/collider_pause.h"

#include "engine/image.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

bool IsOfTopBar(const Collider& collider) {
  const auto parent = collider.Owner().Parent();
  return collider.shape == Collider::Shape::Box && parent && parent->name == "barraSuperior_00";
}

}  // namespace

void Metodos::setUpdate(std::optional<bool> var) {
  ClassState<State>().isUpdating = var.value_or(!getUpdating());
}

bool Metodos::getUpdating() { return ClassState<State>().isUpdating; }

void Metodos::colisaoDeObjetos(bool habilitado) {
  auto& held = ClassState<State>().held;
  // Recording again would store the paused values as the original ones.
  if (held) return;
  held.emplace();
  for (const auto& collider : FindAll<Collider>()) {
    if (IsOfTopBar(*collider)) continue;
    held->push_back({collider, collider->IsEnabled()});
    collider->SetEnabled(habilitado);
  }
}

void Metodos::colisaoDeObjetos() {
  // Emptying the record here lets the next pause take a fresh one.
  const auto held = std::exchange(ClassState<State>().held, std::nullopt);
  if (!held) return;
  for (const EstruturaPause& entry : *held) {
    if (entry.objeto) entry.objeto->SetEnabled(entry.boxAtivo);
  }
}

Vec2 Metodos::padronizarScale(const Object& De, Object& Para) {
  Para.SetWorldPosition(De.WorldPosition());
  const Vec2 own = Para.Get<Image>()->LocalBounds().Size();
  // The scale is only returned, not applied. For `De` at scale 1 and size 4 by 2, and an own size
  // of 2 by 1, it is {2, 1}.
  return De.scale * De.Get<Image>()->LocalBounds().Size() / std::max(own.x, own.y);
}

}  // namespace tarovin
