#pragma once

#include "core/switches.h"
#include "shell/settings/setting_switches.h"

namespace tarovin {

/// On the caption field "FieldTextTTS": makes it, and the text that is its child 0, transparent
/// while speech is off.
class FieldTextTTSController : public Component {
 public:
  void FollowVoice() const;

 protected:
  void OnStart() override { FollowVoice(); }
};

/// The switch of the speech that reads texts aloud. The screen's caption field comes and goes with
/// it; voice buttons watch the setting themselves. In a web page, and for a user without the
/// permission, a press only shows a notice.
///
/// Beside it stand "Image" and "VoiceLabel"; `off` holds "Image" and "TurnedOffLabel".
class VoiceButtonBehaviour : public SettingSwitch {
 public:
  Ref<Object> popup;
  /// The caption of the off state, and the one that replaces it when the switch cannot be changed.
  Ref<Object> offLabel;
  Ref<Object> inativeLabel;
  /// Shown without the permission.
  Ref<Object> msgInative;
  bool isWebGL = false;

  VoiceButtonBehaviour() : SettingSwitch("Voice") {}

  void ChangeSoundState();
  /// The two reasons for a refusal share one notice, whose words the scene chooses.
  void WebGLPopup() const { popup->SetActive(true); }
  void InativePopup() const { popup->SetActive(true); }

 protected:
  void OnCreate() override;
  bool IsOn() const override { return VoiceIsOn(); }
  void ButtonAction() override;

 private:
  bool IsLocked() const;
  /// Grays the switch.
  void ServerDisable() const;
};

}  // namespace tarovin
