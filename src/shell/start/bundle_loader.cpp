/*
 * Runs the start-up check: ask for the version, fetch the bundle, then leave the scene or offer a
 * retry. Version information in the answer ends the check at the update screen. `ended_` marks a
 * finished check, and a retry has to use it up.
 */
#include "shell/start/bundle_loader.h"

#include "core/scenes_transitioner.h"
#include "core/transform_extender.h"
#include "shell/start/web_entries.h"

namespace tarovin {
namespace {

constexpr double kPassDelay = 0.5;

}  // namespace

void AssetBundleLoader::OnEnable() {
  ended_ = false;
  Launch(DownloadBundle());
}

void AssetBundleLoader::SetChildActive(bool enabled) {
  for (Object& child : Owner().Children()) child.SetActive(enabled);
  loadingObject->SetActive(!enabled);
}

void AssetBundleLoader::SetUpdateScreen(const std::string& content, bool isUpdate) {
  // Nothing is being waited for any more, and the screen is to be at rest.
  loadingObject->SetActive(false);
  updateScreen->Show(content, isUpdate);
}

Routine AssetBundleLoader::DownloadBundle() {
  co_await Seconds(kPassDelay);
  const auto requester = Owner().Get<ServerRequester>();

  std::string message;
  std::optional<DTOApplicationVersion> versionInformation;
  co_await requester->GetApplicationVersion(Into(message), Into(versionInformation));

  if (versionInformation) {
    // A `Version` of 0 shows the message without marking it as an update.
    SetUpdateScreen(versionInformation->Message, versionInformation->Version != 0);
  } else {
    bool success = false;
    // A message from the first request skips the second, so `success` stays false and the retry
    // panel opens.
    if (message.empty()) co_await requester->GetAssetBundleVersion(Into(success));
    success ? LeaveFirstScene() : SetChildActive(true);
  }
  ended_ = true;
}

Routine AssetBundleLoader::ButtonAction() {
  // Reads and clears the flag in one step, so a double press starts one download, and a press
  // during a check does nothing.
  if (!std::exchange(ended_, false)) co_return;
  co_await TransformExtender::PressAnimation(button);
  SetChildActive(false);
  co_await DownloadBundle();
}

void AssetBundleLoader::LeaveFirstScene() {
  if (const auto teacherEntry = Find<TeacherWebGLManager>("TeacherWebGL")) {
    Launch(teacherEntry->AskForActivity());
  } else if (const auto pupilEntry = Find<StudentWebGLManager>("StudentWebGL")) {
    Launch(pupilEntry->LoadWebGL());
  } else {
    Launch(ScenesTransitioner::LoadSceneWhenFree("Login"));
  }
}

}  // namespace tarovin
