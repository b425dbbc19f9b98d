/*
 * Keeps each switch as a stored integer, 1 for on and 0 for off, and settles first values and the
 * speech permission when a menu bar is created.
 */
#include "shell/settings/setting_switches.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/switches.h"
#include "framework/audio/music.h"

namespace tarovin {

bool UserIsLoggedIn() {
  return Scenes().Active() != "Login" && Find<PermissionsDataHolder>("DataHolder");
}

void SettleSwitches() {
  // Music starts off and the other three on; a value already stored is not touched here.
  if (!Settings().Has("Music")) Settings().SetInt("Music", 0);
  for (const char* key : {"Sound", "Feedback", "Voice"}) {
    if (!Settings().Has(key)) Settings().SetInt(key, 1);
  }

  // The permissions are read only when a logged-in user is found; without one, speech counts as
  // not permitted.
  const bool permitted = UserIsLoggedIn() && UserPermissions().HasTTS;
  ClassState<SpeechPermission>().granted = permitted;
  // In a web page the next user could never switch it on again.
  if (UserIsLoggedIn() && !permitted && !Platform().page) Settings().SetInt("Voice", 0);
  Settings().Save();
}

void SettingSwitch::ButtonClick() {
  if (!Director().IsStopped()) ButtonAction();
}

bool SettingSwitch::IsOn() const { return Settings().GetInt(key_, 1) == 1; }

void SettingSwitch::Flip() {
  // Asks the virtual `IsOn`, so a subclass's own test decides which value is stored.
  Settings().SetInt(key_, IsOn() ? 0 : 1);
  Settings().Save();
  ShowState();
}

void SettingSwitch::ShowState() const {
  on->SetActive(IsOn());
  off->SetActive(!IsOn());
}

void MusicButtonBehaviour::ChangeMusicState() {
  Flip();
  if (const auto player = MusicPlayer()) IsOn() ? player->PlayMusica() : player->PauseMusica();
}

}  // namespace tarovin
