#pragma once

#include "core/roles/service_roles.h"
#include "engine/component.h"

namespace tarovin {

/// The activity's clock: it adds each frame to the attributes' times, and makes game time stand
/// still under a popup. It sits in the game scene, so loading does not count as playing.
class Velko_ControleDaAtividade : public Component {
 public:
  /// Empty outside an activity.
  static Ref<Velko_ControleDaAtividade> instance();

  void Pause();
  void Unpause();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool isPaused_ = false;
  Ref<IActivityAttributes> attributes_;
};

}  // namespace tarovin
