#pragma once

#include <string>

#include "engine/text.h"
#include "session/server_requester.h"

// For an app whose sessions expire: the check, and the way back to a login screen with the reason.
namespace tarovin {

class TeacherTokenRefresher : public Component {
 public:
  /// Calls `success` with true while the stored "TeacherTokenExpirationDate" lies ahead, and
  /// otherwise not at all.
  Routine VerifyToken(Callback<bool> success);
  void CallSessionError(const std::string& message);
};

/// Goes to a login scene as soon as it starts, shows `Message` there in capitals and removes its
/// object. The scene has an object "ErrorLabel".
class SessionErrorCaller : public Component {
 public:
  std::string Message;

 protected:
  explicit SessionErrorCaller(std::string scene) : scene_(std::move(scene)) {}

  void OnStart() override { Launch(ShowSessionError()); }
  virtual void Write(Object& errorLabel, const std::string& text) = 0;

 private:
  Routine ShowSessionError();

  std::string scene_;
};

/// "ErrorLabel" is the text.
class TeacherSessionErrorCaller : public SessionErrorCaller {
 public:
  TeacherSessionErrorCaller() : SessionErrorCaller("TeacherLogin") {}

 protected:
  void OnStart() override;
  void Write(Object& errorLabel, const std::string& text) override;
};

/// The text is the hidden child 0 of "ErrorLabel".
class StudentSessionErrorCaller : public SessionErrorCaller {
 public:
  StudentSessionErrorCaller() : SessionErrorCaller("MainMenu") {}

 protected:
  void Write(Object& errorLabel, const std::string& text) override;
};

}  // namespace tarovin
