#include "session/failed_request.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/event_list.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "core/singleton.h"
#include "core/transform_extender.h"
#include "engine/input.h"
#include "session/token.h"

namespace tarovin {
namespace {

void DropActivity() {
  if (const auto activity = Find(kActivityRoot)) activity->Destroy();
}

}  // namespace

void FailedRequestHandler::OnCreate() { KeepFirst(*this); }

// A transition or a feedback that ends under the popup would start play again.
void FailedRequestHandler::OnLateUpdate() {
  if (popup->IsActive() && Director().IsPlaying()) Director().PauseGame();
}

void FailedRequestHandler::CallFailedRequestPopup() {
  // Other requests of the screen that is being left may fail too.
  if (returningToLogin_) return;
  popup->SetActive(true);
  Input::Current().Select(nullptr);
  Director().PauseGame();
  Events().DisableMenu.Raise();
}

void FailedRequestHandler::ReturnToLogin(Ref<Object> button) {
  if (!std::exchange(returningToLogin_, true)) Launch(CallLogin(button));
}

Routine FailedRequestHandler::CallLogin(Ref<Object> button) {
  co_await TransformExtender::PressAnimation(button, /*realTime=*/true);
  co_await Until([] { return !Clock().frozen; });

  ForgetCredentials();
  DropActivity();

  // This is the only way out, so it overrules an open popup and a transition that is under way.
  Clock().scale = 1;
  Director().PauseGame();
  co_await ScenesTransitioner::LoadScene("Login");

  popup->SetActive(false);
  returningToLogin_ = false;

  // A screen that was on its way may have opened meanwhile. It reads the choices until it is gone.
  DropActivity();
  co_await NextFrame();
  if (const auto map = MapDataHolder::Instance()) map->Reset();
}

void ShowFailedRequest() {
  const auto handler = FindFirst<FailedRequestHandler>();
  if (!handler) throw Fault("a request failed, and the scene has no popup to say so");
  handler->CallFailedRequestPopup();
}

void ForgetCredentials() {
  DeleteToken();
  if (Settings().Has("SaveUser") || Settings().Has("SaveHubUser")) {
    for (const char* key : {"SaveUser", "Username", "Password", "SaveHubUser", "HubUsername",
                            "HubSlug", "HubPassword"}) {
      Settings().Delete(key);
    }
  }
  Settings().Save();
}

}  // namespace tarovin
