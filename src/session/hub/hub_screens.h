#pragma once

#include <string>

#include "engine/input_field.h"
#include "session/hub/dropdown.h"

namespace tarovin {

/// On "HubLogin": switches, behind the mask, between the school search and the login form. When it
/// is shown it opens on the form if a login is remembered, and otherwise on the search.
class HubLoginScreenManager : public Component {
 public:
  Ref<Velko_Dropdown> dropdown;
  /// The dropdown's search area and its list.
  Ref<Object> searchInputField;
  Ref<Object> scrollRect;
  Ref<Text> searchSlugPlaceholder;

  Ref<Object> slugBox;
  Ref<Object> loginBox;
  Ref<Object> owls;

  Ref<Text> schoolLabel;
  Ref<InputField> usernameField;
  Ref<InputField> passwordField;
  Ref<Toggle> saveToggle;
  Ref<Text> errorLabel;

  void CallLoginScreen(const std::string& schoolName) { Launch(SetLoginScreen(schoolName)); }
  /// Only while the game plays, which it does not while a login runs: the form that runs it goes.
  void CallSlugScreen();

 protected:
  void OnEnable() override;

 private:
  Routine SetLoginScreen(std::string schoolName);
  Routine SetSlugScreen();
  void ShowForm(bool shown);
  void ShowSearch();
};

/// On an option of the school list, whose object's name is the slug and whose child 0 shows the
/// school's name. The option without a slug, which says that nothing matches, cannot be picked.
class HubSlugSelector : public Component {
 public:
  void CallSchool();

 protected:
  void OnStart() override;
};

/// Whenever the search is shown, puts its invitation back in place of the school chosen last.
/// The invitation follows the language.
class HubSlugResetter : public Component {
 public:
  Ref<Text> searchSlugPlaceholder;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Invite();
};

/// Shows and hides the dialog that explains the hub's login.
class HubHelpDialogOpener : public Component {
 public:
  Ref<Object> helpDialog;

  void OnClick() override { helpDialog->SetActive(!helpDialog->IsActiveSelf()); }
};

}  // namespace tarovin
