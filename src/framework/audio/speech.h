#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/services.h"
#include "framework/audio/music.h"

namespace tarovin {

/// Says `text` in the voice of the interface language, cutting what is being said.
void Speak(const std::string& text);

/// Moves the voice button's animator ("enable", "disable") while something is being said.
class VoiceController : public Component {
 public:
  Ref<Animator> voiceMenu;
  bool speaking = false;

  /// The animator of child 0 of "VoiceButton", if that is on the screen.
  static Ref<Animator> VoiceButtonAnimator();

 protected:
  void OnUpdate() override;
  void Begin();
  void Rest();

  friend class InitButtonTTS;
};

/// Reads answers and keys aloud, and shows them as the caption on "FieldTextTTS".
class InitButtonTTS : public Tracked {
 public:
  /// Speaks at once; with the voice switched off, or nothing to say, it plays the effect instead.
  void PlaySound(const std::string& content, SonsFX tipo);
  /// Speaks after `timeToSpeak` and ends `timeToReturn` later. It plays no effect.
  Routine PlaySound(std::string content, float timeToSpeak, float timeToReturn);

  static void ShowText(const std::string& content);

 private:
  static void Say(const std::string& content);
};

/// The speech object of an answer, which is not there for the first 1.5 s, while the scene is still
/// coming into view. Until then its owner ignores presses: `if (!tts_) return;`.
class DelayedTTS {
 public:
  explicit operator bool() const { return Clock().now >= readyAt_; }
  InitButtonTTS* operator->() { return &tts_; }

 private:
  double readyAt_ = Clock().now + 1.5;
  InitButtonTTS tts_;
};

}  // namespace tarovin
