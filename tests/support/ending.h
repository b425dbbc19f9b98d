#pragma once

#include "core/roles/service_roles.h"
#include "engine/component.h"

namespace tarovin {

/// Stands in for the finalization, which needs a server.
struct Ending : Component, IFinalization {
  bool begun = false;

  Routine Finalization() override {
    begun = true;
    co_return;
  }
};

}  // namespace tarovin
