/*
 * Pauses the activity through the game clock's scale and adds each frame's real time to the
 * activity's attributes, so the total also grows during a pause.
 */
#include "framework/activity/clock.h"

#include "engine/scene.h"

namespace tarovin {

Ref<Velko_ControleDaAtividade> Velko_ControleDaAtividade::instance() {
  return ClassState<Ref<Velko_ControleDaAtividade>>();
}

void Velko_ControleDaAtividade::Pause() {
  isPaused_ = true;
  Clock().scale = 0;
}

void Velko_ControleDaAtividade::Unpause() {
  isPaused_ = false;
  Clock().scale = 1;
}

void Velko_ControleDaAtividade::OnCreate() {
  ClassState<Ref<Velko_ControleDaAtividade>>() = *this;
  attributes_ = Require<IActivityAttributes>("ActivityAttributes");
}

void Velko_ControleDaAtividade::OnUpdate() {
  // The attributes go with the root, half a second before the scene does.
  if (!attributes_) return;
  attributes_->SetTotalTime();
  if (isPaused_) attributes_->SetPausedTime();
}

void Velko_ControleDaAtividade::OnDestroy() {
  // The scale belongs to the engine's clock and outlives this component: without this, game time
  // would stay at a standstill.
  if (isPaused_) Unpause();
}

}  // namespace tarovin
