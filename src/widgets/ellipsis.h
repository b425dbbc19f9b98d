#pragma once

#include "engine/component.h"

namespace tarovin {

/// Beside a `Text` that shows a name from the server: cuts off what does not fit even at the
/// smallest size, or on a handheld at the smallest readable one, and ends it in "…".
class Ellipsis : public Component {
 protected:
  void OnLateUpdate() override;
};

}  // namespace tarovin
