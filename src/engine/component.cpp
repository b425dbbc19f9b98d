/*
 * Takes a component through its life. `Refresh` compares its flags with the state of its object
 * and makes the calls that are due, while `Retire` ends it for good.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace tarovin {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

Ref<Strand> Component::Launch(Routine routine) {
  if (retired_ || !owner_->IsActive()) return {};
  return Engine::Current().scheduler.Launch(*this, std::move(routine));
}

void Component::StopRoutines() { Engine::Current().scheduler.StopAll(*this); }

void Component::Destroy() { Engine::Current().world.Doom(*this); }

void Component::Refresh() {
  if (!built_ || retired_) return;

  if (!created_ && owner_->IsActive()) {
    // Set before the callback, so that a nested `Refresh` does not create it twice.
    created_ = true;
    Engine::Current().world.Enlist(*this);
    Guarded(*this, [this] { OnCreate(); });
  }
  if (!created_) return;

  // Hiding the object ends the routines; merely disabling the component does not.
  if (!owner_->IsActive()) StopRoutines();
  const bool shouldRun = enabled_ && owner_->IsActive();
  if (running_ == shouldRun) return;
  running_ = shouldRun;
  Guarded(*this, [this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // A second call does nothing, and a component that was never created gets no `OnDestroy`.
  if (std::exchange(retired_, true) || !created_) return;
  if (std::exchange(running_, false)) Guarded(*this, [this] { OnDisable(); });
  Guarded(*this, [this] { OnDestroy(); });
  StopRoutines();
}

void ReportFault(const Component& culprit, const std::exception& fault) {
  Engine::Current().Report(fmt::format("{} on \"{}\": {}", TypeName(typeid(culprit)),
                                       culprit.Owner().name, fault.what()));
}

}  // namespace tarovin
