#pragma once

#include "core/roles/service_roles.h"
#include "engine/component.h"

namespace tarovin {

/// Ends an activity: posts its result, waits for the reply and puts up the end screen of the area's
/// mascot, or that of the guides. If the post fails, the failed-request popup takes over.
class ManagerFinalization : public Component, public IFinalization {
 public:
  Routine Finalization() override;

  ManagerFinalization() = default;

 protected:
  /// How a template's own finalization differs.
  struct Manner {
    float secondsBeforeEndScreen = 3;
    bool alwaysGuidesEndScreen = false;
    bool pausesGame = true;
  };

  explicit ManagerFinalization(Manner manner) : manner_(manner) {}

 private:
  Manner manner_;
  bool started_ = false;
};

}  // namespace tarovin
