/*
 * Compares a stored expiry time with the UTC clock, and carries an error message into a login
 * scene. The carrier is an object that outlives the scene change, polls until its target scene is
 * active, and leaves the actual writing to its subclass.
 */
#include "toolkit/session_expiry.h"

#include "core/scenes_transitioner.h"

namespace tarovin {

Routine TeacherTokenRefresher::VerifyToken(Callback<bool> success) {
  const int expiry = Settings().GetInt("TeacherTokenExpirationDate");
  // An expiry equal to the current second already counts as past.
  if (expiry > Platform().clock.UtcSeconds()) success(true);
  co_await NextFrame();
}

void TeacherTokenRefresher::CallSessionError(const std::string& message) {
  NewObject("ErrorCaller").Add<TeacherSessionErrorCaller>().Message = message;
}

Routine SessionErrorCaller::ShowSessionError() {
  // Without this the load would take the object away, and the message with it.
  Owner().KeepThroughLoads();
  co_await ScenesTransitioner::LoadSceneWhenFree(scene_);
  do {
    co_await Seconds(0.1);
  } while (Scenes().Active() != scene_);
  Owner().Destroy();
  Write(*Find("ErrorLabel"), ToUpper(Message));
}

void TeacherSessionErrorCaller::OnStart() {
  LogInfo("ShowSession");
  SessionErrorCaller::OnStart();
}

void TeacherSessionErrorCaller::Write(Object& errorLabel, const std::string& text) {
  errorLabel.Get<Text>()->text = text;
  LogInfo("{}", text);
}

void StudentSessionErrorCaller::Write(Object& errorLabel, const std::string& text) {
  Object& label = errorLabel.Child(0);
  label.SetActive(true);
  label.Get<Text>()->text = text;
}

}  // namespace tarovin
