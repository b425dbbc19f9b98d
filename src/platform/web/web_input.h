#pragma once

#include "platform/input.h"

namespace tarovin::platform {

/// The pointer, wheel, key and text events of the player's element.
class WebInput final : public Input {
 public:
  std::vector<InputEvent> TakeEvents() override;
  void BeginTextEntry(Rect field, bool password) override;
  void EndTextEntry() override;
};

}  // namespace tarovin::platform
