/*
 * Times how long a caption has stayed unchanged with speech idle, and clears it after 1.8 seconds.
 */
#include "widgets/caption.h"

#include "engine/services.h"
#include "engine/text.h"

namespace tarovin {

void CaptionBubble::OnLateUpdate() {
  constexpr float kLingerSeconds = 1.8f;
  constexpr float kPadding = 100;

  Text& text = *Owner().Child(0).Get<Text>();
  // The exchange stands first so that `shown_` is updated even during speech.
  const bool fresh = std::exchange(shown_, text.text) != text.text || Platform().speech.IsBusy();
  silence_ = fresh ? 0 : silence_ + Clock().delta;
  if (silence_ > kLingerSeconds) text.text.clear();

  Owner().opacity = text.text.empty() ? 0 : 1;
  if (!text.text.empty()) Owner().size.x = text.LocalBounds().width + kPadding;
}

}  // namespace tarovin
