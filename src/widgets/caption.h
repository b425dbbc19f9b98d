#pragma once

#include <string>

#include "engine/component.h"

namespace tarovin {

/// On "FieldTextTTS": shows its object, as wide as the text of child 0, while that text is fresh,
/// and empties it a moment after it has been spoken.
class CaptionBubble : public Component {
 protected:
  void OnLateUpdate() override;

 private:
  std::string shown_;
  float silence_ = 0;
};

}  // namespace tarovin
