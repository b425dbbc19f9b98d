#pragma once

#include "engine/object.h"

namespace tarovin {

/// Whether the screen belongs to a user whose rights are known: neither the login screen nor the
/// teacher's web page does.
bool UserIsLoggedIn();

/// Makes the stored switches fit whoever is using the app: it writes the first value of those that
/// were never stored, and keeps speech off without the permission. That is stored only for a user
/// who is logged in, so that a screen without one takes nothing from the next.
void SettleSwitches();

/// Part of every menu bar, so that the switches are settled from a user's first screen on.
class SwitchSettler : public Component {
 protected:
  void OnCreate() override { SettleSwitches(); }
};

/// A switch of the settings popup, which keeps one stored setting.
class SettingSwitch : public Component {
 public:
  /// The looks of its two states.
  Ref<Object> on;
  Ref<Object> off;

  void ButtonClick();

 protected:
  explicit SettingSwitch(const char* key) : key_(key) {}

  void OnCreate() override { ShowState(); }
  virtual bool IsOn() const;
  /// What a press does.
  virtual void ButtonAction() = 0;
  /// Stores and shows the other state.
  void Flip();

 private:
  void ShowState() const;

  const char* key_;
};

/// Also pauses or plays the music at once.
class MusicButtonBehaviour : public SettingSwitch {
 public:
  MusicButtonBehaviour() : SettingSwitch("Music") {}

  void ChangeMusicState();

 protected:
  void ButtonAction() override { ChangeMusicState(); }
};

/// Clicks and other effects.
class SoundButtonBehaviour : public SettingSwitch {
 public:
  SoundButtonBehaviour() : SettingSwitch("Sound") {}

  void ChangeSoundState() { Flip(); }

 protected:
  void ButtonAction() override { ChangeSoundState(); }
};

/// The recorded voices: the menus' narration and the praise.
class EffectsButtonBehaviour : public SettingSwitch {
 public:
  EffectsButtonBehaviour() : SettingSwitch("Feedback") {}

  void ChangeEffectsState() { Flip(); }

 protected:
  void ButtonAction() override { ChangeEffectsState(); }
};

}  // namespace tarovin
