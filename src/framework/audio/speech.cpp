/*
 * Turns a text into speech, a caption and a moving voice button. Both forms of `PlaySound` go
 * through `Say`, which shows the text, speaks it and puts the button's `VoiceController` into its
 * speaking state. That controller then asks the speech service on each update and goes back to
 * rest once the service is no longer busy.
 */
#include "framework/audio/speech.h"

#include "core/switches.h"
#include "engine/scene.h"
#include "engine/text.h"

namespace tarovin {

void Speak(const std::string& text) {
  // Any interface language other than Portuguese gets the en-US voice.
  const bool portuguese = LanguageCode::IsPortuguese();
  Platform().speech.Speak(
      {ToLower(text), portuguese ? "pt-BR" : "en-US", portuguese ? 0.95f : 0.9f});
}

Ref<Animator> VoiceController::VoiceButtonAnimator() {
  const Ref<Object> button = Find("VoiceButton");
  return button ? button->Child(0).Get<Animator>() : nullptr;
}

void VoiceController::OnUpdate() {
  if (speaking && !Platform().speech.IsBusy()) Rest();
}

void VoiceController::Begin() {
  speaking = true;
  if (voiceMenu) voiceMenu->SetTrigger("enable");
}

void VoiceController::Rest() {
  speaking = false;
  if (voiceMenu) voiceMenu->SetTrigger("disable");
}

void InitButtonTTS::PlaySound(const std::string& content, SonsFX tipo) {
  if (VoiceIsOn() && !content.empty()) return Say(content);
  MusicPlayer()->TocarFX(tipo);
}

// `content` is taken by value because the coroutine still needs it after the wait. The switch is
// read after that wait too, so turning the voice off meanwhile keeps this silent, and
// `timeToReturn` is then not waited for.
Routine InitButtonTTS::PlaySound(std::string content, float timeToSpeak, float timeToReturn) {
  co_await Seconds(timeToSpeak);
  if (!VoiceIsOn() || content.empty()) co_return;
  Say(content);
  co_await Seconds(timeToReturn);
}

void InitButtonTTS::ShowText(const std::string& content) {
  if (const auto field = Find("FieldTextTTS")) field->Child(0).Get<Text>()->text = ToUpper(content);
}

void InitButtonTTS::Say(const std::string& content) {
  ShowText(content);
  Speak(content);

  // A screen without help hides its voice button, and still reads its answers.
  const Ref<Animator> animator = VoiceController::VoiceButtonAnimator();
  if (!animator) return;
  Ref<VoiceController> controller = animator->Owner().Get<VoiceController>();
  // Added on the first speech and found again on later ones, so the button keeps a single
  // controller.
  if (!controller) controller = animator->Owner().Add<VoiceController>();
  controller->voiceMenu = animator;
  controller->Begin();
}

}  // namespace tarovin
