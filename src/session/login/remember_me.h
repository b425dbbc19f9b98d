#pragma once

#include <string>

#include "engine/input_field.h"

// The "remember me" of the two login forms. What it keeps is stored enciphered.
namespace tarovin {

/// The stored settings in which a form remembers its login.
struct LoginMemory {
  const char* flag;
  const char* username;
  const char* password;
  const char* schoolName = nullptr;

  bool IsKept() const;
  void Forget() const;
};

inline constexpr LoginMemory kDirectMemory{"SaveUser", "Username", "Password"};
inline constexpr LoginMemory kHubMemory{"SaveHubUser", "HubUsername", "HubPassword",
                                        "HubSchoolName"};
/// The school that was picked last, remembered or not.
inline constexpr const char* kHubSlugKey = "HubSlug";

/// On a form's remember-me toggle: keeps what the fields hold when it is switched on, and forgets
/// it when it is switched off.
class LoginSaver : public Component {
 public:
  Ref<InputField> usernameField;
  Ref<InputField> passwordField;

  void OnValueChanged();
  /// Keeps these credentials if the toggle is on.
  void Remember(const std::string& username, const std::string& password);

 protected:
  virtual const LoginMemory& Memory() const { return kDirectMemory; }
  virtual void Store(const std::string& username, const std::string& password) const;

 private:
  bool IsOn() const { return Owner().Get<Toggle>()->IsOn(); }
};

class HubLoginSaver : public LoginSaver {
 public:
  Ref<Text> schoolName;

 protected:
  const LoginMemory& Memory() const override { return kHubMemory; }
  void Store(const std::string& username, const std::string& password) const override;
};

/// On a form: fills in a remembered login whenever the form is shown, and empties the fields of one
/// that is not remembered when the form is hidden.
class LoginFieldFiller : public Component {
 public:
  Ref<InputField> loginTextField;
  Ref<InputField> passwordTextField;
  Ref<Toggle> saveToggle;

 protected:
  virtual const LoginMemory& Memory() const { return kDirectMemory; }
  virtual void Refill();

  void OnEnable() override;
  void OnDisable() override;
};

class HubLoginFieldFiller : public LoginFieldFiller {
 public:
  Ref<Text> schoolName;
  Ref<Text> searchSlugPlaceholder;

 protected:
  const LoginMemory& Memory() const override { return kHubMemory; }
  void Refill() override;
};

}  // namespace tarovin
