/*
 * Takes a login from the button or the Enter key to the next scene. ButtonClick checks the form,
 * Loader pauses the game and starts the Login routine, and Login asks for the version, the
 * credentials and the map in turn, going on only while the attempt's message is empty. A failure
 * ends in ShowError, which resumes the game for another try.
 */
#include "session/login/login_validator.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/scenes_transitioner.h"
#include "core/transform_extender.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "session/sign_in.h"

namespace tarovin {
namespace {

/// Whether a press would reach `control`, which it does not under a dialog or the mask.
bool IsWithinReach(const Object& control) {
  const auto hit = Input::HitTest(Camera::Main()->WorldToScreen() * control.WorldPosition());
  return hit && &hit->Owner() == &control;
}

}  // namespace

void LoginValidator::OnUpdate() {
  if (!Input::Current().KeyDown("Enter")) return;
  if (IsWithinReach(Owner())) ButtonClick();
}

void LoginValidator::ButtonClick() {
  const bool filled = !usernameField->GetText().empty() && !passwordField->GetText().empty();
  if (filled && Director().IsPlaying()) Loader();
}

void LoginValidator::Loader() {
  Director().PauseGame();
  errorLabel->text.clear();
  loader->SetActive(true);
  Launch(TransformExtender::PressAnimation(Owner()));
  Launch(Login(ToLower(usernameField->GetText()), passwordField->GetText()));
}

Routine LoginValidator::Login(std::string username, std::string password) {
  // The attempt lives in this routine's frame, so the references that Into and Request keep to it
  // stay valid across every wait.
  Attempt attempt{username, password};

  std::optional<DTOApplicationVersion> version;
  co_await requester->GetApplicationVersion(Into(attempt.message), Into(version));
  // A version comes back only when the app may not go on. ShowError is not reached then, so the
  // game stays paused and the loader stays active. Version 0 gives isUpdate false, a compulsory
  // newer one gives true.
  if (version) co_return SetUpdateScreen(version->Message, version->Version != 0);

  if (attempt.message.empty()) co_await Request(attempt);
  if (attempt.message.empty()) {
    saver->Remember(username, password);
    HoldUser(attempt.permissions, attempt.languages);
    co_await ApplyOnlyLanguage(requester, attempt.languages);
    // The credentials have been remembered by now, so a map that fails to load shows its error but
    // leaves them stored.
    attempt.message = co_await LoadExploreMap(requester);
  }

  // A lost connection stops the game, and no scene can be loaded until it is back.
  co_await Until([] { return !Director().IsStopped(); });
  if (!attempt.message.empty()) co_return ShowError(attempt.message);
  co_await ScenesTransitioner::LoadScene(RouteUser(attempt.classes));
}

Routine LoginValidator::Request(Attempt& attempt) const {
  return requester->LoginRequest(attempt.username, attempt.password, Into(attempt.message),
                                 Into(attempt.permissions), Into(attempt.languages),
                                 Into(attempt.classes));
}

Routine HubLoginValidator::Request(Attempt& attempt) const {
  return requester->HubLoginRequest(
      attempt.username, Settings().GetString(kHubSlugKey), attempt.password, Into(attempt.message),
      Into(attempt.permissions), Into(attempt.languages), Into(attempt.classes));
}

void LoginValidator::ShowError(const std::string& message) {
  errorLabel->text = ToUpper(message);
  LogInfo("{}", message);
  loader->SetActive(false);
  Director().StartGame();
}

void LoginValidator::SetUpdateScreen(const std::string& content, bool isUpdate) {
  updateScreen->Show(content, isUpdate);
  Events().DisableMenu.Raise();
}

}  // namespace tarovin
