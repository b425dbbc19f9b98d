/*
 * Shows the speech switch, refuses a press where it is locked, and updates the caption field after
 * a change. The permission comes from the class state that `SettleSwitches` fills, so the looks
 * are right only if that ran first.
 */
#include "shell/settings/voice_switch.h"

#include "engine/renderer.h"

namespace tarovin {
namespace {

bool SpeechIsPermitted() { return ClassState<SpeechPermission>().granted; }

}  // namespace

void FieldTextTTSController::FollowVoice() const {
  // Only the color changes; the object itself stays active.
  const Color color = VoiceIsOn() ? kWhite : kClear;
  Owner().Get<Renderer>()->color = color;
  Owner().Child(0).Get<Renderer>()->color = color;
}

void VoiceButtonBehaviour::OnCreate() {
  SettingSwitch::OnCreate();
  offLabel->SetActive(!IsLocked());
  inativeLabel->SetActive(IsLocked());
  msgInative->SetActive(!SpeechIsPermitted());
  // Grayed only for a missing permission; a web page's lock changes just the labels here.
  if (!SpeechIsPermitted()) ServerDisable();
}

bool VoiceButtonBehaviour::IsLocked() const { return isWebGL || !SpeechIsPermitted(); }

void VoiceButtonBehaviour::ButtonAction() {
  if (isWebGL) return WebGLPopup();
  SpeechIsPermitted() ? ChangeSoundState() : InativePopup();
}

void VoiceButtonBehaviour::ChangeSoundState() {
  Flip();
  // `IsOn` tells the new state by now, so text being read is cut off when speech goes off.
  if (!IsOn()) Platform().speech.Stop();
  if (const auto caption = Find<FieldTextTTSController>("FieldTextTTS")) caption->FollowVoice();
}

void VoiceButtonBehaviour::ServerDisable() const {
  constexpr float kFaint = 0.4f;
  const Object& card = *Owner().Parent();
  for (const Ref<Object>& part :
       {Ref<Object>(Owner()), off->FindChild("Image"), off->FindChild("TurnedOffLabel"),
        card.FindChild("Image"), card.FindChild("VoiceLabel")}) {
    part->Get<Renderer>()->color = kWhite.WithAlpha(kFaint);
  }
  off->Get<Renderer>()->color = {0.82f, 0.29f, 0.24f, kFaint};
}

}  // namespace tarovin
