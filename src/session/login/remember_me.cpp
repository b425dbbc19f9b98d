/*
 * Stores a form's login under the settings keys of its LoginMemory and puts it back into the
 * fields. The saver writes when the toggle is switched on or a login succeeds, and the filler
 * reads when the form is shown. Both find their keys through the virtual Memory, which keeps the
 * direct and the hub login apart.
 */
#include "session/login/remember_me.h"

#include "engine/scene.h"
#include "session/cipher.h"

namespace tarovin {

bool LoginMemory::IsKept() const { return Settings().GetInt(flag) == 1; }

void LoginMemory::Forget() const {
  if (!Settings().Has(flag)) return;
  for (const char* key : {flag, username, password, schoolName}) {
    // The direct form has no key for a school, so its schoolName is null here.
    if (key) Settings().Delete(key);
  }
  Settings().Save();
}

void LoginSaver::OnValueChanged() {
  IsOn() ? Remember(usernameField->GetText(), passwordField->GetText()) : Memory().Forget();
}

void LoginSaver::Remember(const std::string& username, const std::string& password) {
  if (!IsOn()) return;
  Store(username, password);
  Settings().Save();
}

void LoginSaver::Store(const std::string& username, const std::string& password) const {
  Settings().SetInt(Memory().flag, 1);
  StoreSecret(Memory().username, ToLower(username));
  StoreSecret(Memory().password, password);
}

void HubLoginSaver::Store(const std::string& username, const std::string& password) const {
  LoginSaver::Store(username, password);
  StoreSecret(Memory().schoolName, schoolName->text);
}

void LoginFieldFiller::OnEnable() {
  if (!Memory().IsKept()) return;
  Refill();
  // The fields are filled first, so a saver that reacts to this switch finds the login in them.
  saveToggle->SetOn(true);
}

void LoginFieldFiller::OnDisable() {
  if (saveToggle->IsOn()) return;
  loginTextField->SetText("");
  passwordTextField->SetText("");
}

void LoginFieldFiller::Refill() {
  loginTextField->SetText(ReadSecret(Memory().username));
  passwordTextField->SetText(ReadSecret(Memory().password));
}

void HubLoginFieldFiller::Refill() {
  LoginFieldFiller::Refill();
  schoolName->text = searchSlugPlaceholder->text = ReadSecret(Memory().schoolName);
}

}  // namespace tarovin
