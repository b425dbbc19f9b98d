#pragma once

#include <string>

#include "core/director.h"
#include "framework/audio/speech.h"

namespace tarovin {

/// A second base for the tiles, cards and keys that say something when they are pressed:
///
///     void OnPress() override {
///       if (!TakesPresses()) return;
///       Say(Owner().name);
///       ...
///     }
class SpeaksOnPress {
 protected:
  /// False while the scene is still coming into view.
  bool CanSpeak() const { return static_cast<bool>(tts_); }
  bool TakesPresses() const { return Director().IsPlaying() && CanSpeak(); }
  /// With the voice switched off, or nothing to say, it clicks.
  void Say(const std::string& words) { tts_->PlaySound(words, SonsFX::Clique); }

 private:
  DelayedTTS tts_;
};

}  // namespace tarovin
