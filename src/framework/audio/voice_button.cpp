/*
 * Reads the active screen's help aloud, on request or once after the screen opens, and matches the
 * voice button's look and response to the voice switch and the user's permission. The help text is
 * looked up by the active scene's name.
 */
#include "framework/audio/voice_button.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/switches.h"
#include "engine/controls.h"

namespace tarovin {
namespace {

constexpr Color kGlyphColor{0.3f, 0.055f, 0.24f, 1};

std::string ScreenHelp() { return HelpContentHolder::Instance().GetValue(Scenes().Active()); }

}  // namespace

// While something else is being said, such as an answer, the request is dropped and that speech
// goes on.
void VoiceManager::Speech() {
  const std::string content = ScreenHelp();
  if (speaking) {
    Platform().speech.Stop();
    Rest();
  } else if (!content.empty() && !Platform().speech.IsBusy()) {
    Begin();
    Speak(content);
  }
}

void CallVoiceInitGame::OnStart() {
  if (VoiceIsOn()) Launch(SpeakLater());
}

Routine CallVoiceInitGame::SpeakLater() {
  co_await Seconds(timeToSpeak);
  if (!VoiceIsOn()) co_return;  // switched off meanwhile
  const auto manager = Owner().Get<VoiceManager>();
  manager->voiceMenu = VoiceController::VoiceButtonAnimator();
  // `Speech` is a toggle: calling it when the help is already being read would stop it.
  if (!manager->speaking) manager->Speech();
}

void GameVoiceTTSControler::OnStart() {
  if (!HelpContentHolder::IsRealHelp(ScreenHelp())) Owner().SetActive(false);
}

void GameVoiceTTSControler::OnUpdate() {
  const bool enabled = VoiceIsOn() && UserPermissions().HasTTS;
  // `shownEnabled_` starts empty, which equals neither true nor false, so the first update sets
  // the colours and the button; later updates do so only on a change.
  if (std::exchange(shownEnabled_, enabled) == enabled) return;

  Owner().Get<Renderer>()->color = enabled ? kWhite : kClear;
  for (Object& glyph : Owner().Child(0).Children()) {
    glyph.Get<Renderer>()->color = enabled ? kGlyphColor : kClear;
  }
  Owner().Get<Button>()->SetEnabled(enabled);
}

void CallNameQuestionString::CallPlaySound() {
  // This is the timed form, so with the voice off a press stays silent and plays no effect.
  if (Director().IsPlaying()) Launch(tts_.PlaySound(content->text, 0, 0));
}

}  // namespace tarovin
