#pragma once

#include <optional>

#include "engine/text.h"
#include "framework/audio/speech.h"

namespace tarovin {

/// Reads the active screen's help aloud. A second press stops it.
class VoiceManager : public VoiceController {
 public:
  void Speech();
};

/// Has the `VoiceManager` of its object read the help once, a moment after the screen opens.
class CallVoiceInitGame : public Component {
 public:
  float timeToSpeak = 1;

 protected:
  void OnStart() override;

 private:
  Routine SpeakLater();
};

/// On the voice button: hides it on a screen without help, and makes it transparent and deaf for as
/// long as the user may not, or does not want to, be spoken to.
class GameVoiceTTSControler : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::optional<bool> shownEnabled_;
};

/// Reads a question aloud when its collider is pressed.
class CallNameQuestionString : public Component {
 public:
  Ref<Text> content;

  void CallPlaySound();

 protected:
  void OnPress() override { CallPlaySound(); }

 private:
  InitButtonTTS tts_;
};

}  // namespace tarovin
