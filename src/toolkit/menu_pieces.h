#pragma once

#include "core/roles/role.h"

#include "engine/object.h"
#include "engine/text.h"

// Small pieces for menus and panels beyond those of the menu bar.
namespace tarovin {

struct IConfigLanguage : virtual Role {
  virtual void HideMenu() = 0;
  virtual void ShowMenu() = 0;
  virtual void ShowOrHideMenu() = 0;
};

/// Folds a list of languages in and out.
class ConfigLanguage : public Component, public IConfigLanguage {
 public:
  Ref<Object> menu_;
  /// An arrow, which a quarter turn shows to be open.
  Ref<Object> btnSeletor_;

  void HideMenu() override { menu_->SetActive(false); }
  void ShowMenu() override { menu_->SetActive(true); }
  /// Acts only while the game plays.
  void ShowOrHideMenu() override;
};

/// When it is created, shows its child that is named after the current language's code.
class LanguageSelectorMusic : public Component {
 protected:
  void OnCreate() override;
};

/// Writes the invitation to search for a school into `content`, once.
class HelpButtonFillContent : public Component {
 public:
  Ref<Text> content;

 protected:
  void OnStart() override;
};

/// On a panel inside an activity: closes it, whatever the game's state, and touches nothing else.
class BackPopUpActivity : public Component {
 public:
  Ref<Object> btnBack;

  void CallDisable();

 protected:
  void OnEnable() override { hasPressed_ = false; }

 private:
  Routine Close();

  bool hasPressed_ = false;
};

}  // namespace tarovin
