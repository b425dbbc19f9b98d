/*
 * Switches a Portuguese app to English for the guides and restores the remembered language after
 * them. `OnClick` keeps the old code on a holder that survives scene loads, and `OnSceneLoaded`
 * stores it again once a scene outside the exempt ones loads. `ChangeLanguage` then fetches the
 * matching content and removes the holder. Both downloads share `download_`, and starting one
 * stops the other.
 */
#include "shell/language/ondrel_language.h"

#include "core/event_list.h"
#include "core/language.h"
#include "session/failed_request.h"
#include "session/server_requester.h"
#include "shell/language/language_buttons.h"
#include "shell/scene_opener.h"

namespace tarovin {
namespace {

bool StaysInEnglish(const std::string& scene) {
  return Contains(scene, "Ondrel") || Contains(scene, "Inicio") || Contains(scene, "Cena1") ||
         scene == "BackLoader";
}

}  // namespace

void OndrelLanguageController::OnClick() {
  if (!MayLeaveScreen() || !LanguageCode::IsPortuguese()) return;

  // The holder of the last visit is still there while its download is slow.
  Ref<Object> holder = Find(OndrelPreviousLanguageController::kHolder);
  // A second holder would add another listener to `sceneLoaded` and another download. Through the
  // existing one, `SwitchToEnglish` can stop the download that still runs.
  if (!holder) {
    holder = NewObject(OndrelPreviousLanguageController::kHolder);
    holder->Add<LanguageButtonDataHolder>().language = LanguageCode::Get();
    holder->Add<ServerRequester>();
    holder->Add<OndrelPreviousLanguageController>();
  }
  holder->Get<OndrelPreviousLanguageController>()->SwitchToEnglish();
}

void OndrelPreviousLanguageController::OnCreate() {
  Owner().KeepThroughLoads();
  Scenes().sceneLoaded.Add(*this, &OndrelPreviousLanguageController::OnSceneLoaded);
}

void OndrelPreviousLanguageController::SwitchToEnglish() {
  StoreLanguage(LanguageCode::kEnglish);
  // Left running, a slow `FetchRemembered` could destroy this holder in the middle of the new
  // visit.
  if (download_) download_->Stop();
  download_ = Launch(FetchEnglish());
}

Routine OndrelPreviousLanguageController::FetchEnglish() {
  bool success = false;
  co_await Owner().Get<ServerRequester>()->DownloadAssetBundle(Into(success));
  if (success) {
    // The pause belongs to the strand, so stopping it within this second also holds back the
    // event.
    co_await Seconds(1);
    Events().changeLanguageScreen.Raise();
  } else {
    ShowFailedRequest();
  }
}

void OndrelPreviousLanguageController::OnSceneLoaded(const std::string& scene, LoadSceneMode mode) {
  // An additive load does not replace the current screen, so it does not end the visit.
  // "PostLoginSelection" matches none of the exempt names and does end it.
  if (mode == LoadSceneMode::Additive || StaysInEnglish(scene)) return;
  StoreLanguage(Owner().Get<LanguageButtonDataHolder>()->language);
  if (scene == "Login") ChangeLoginLanguage();
}

void OndrelPreviousLanguageController::ChangeLoginLanguage() {
  const Ref<ScenesTransitioner> transitioner = ScenesTransitioner::OnMaskCanvas();
  transitioner->haveToUnload = true;
  Launch(ChangeLanguage(transitioner));
}

Routine OndrelPreviousLanguageController::ChangeLanguage(Ref<ScenesTransitioner> transitioner) {
  if (download_) download_->Stop();
  // The caller may be a component of another screen, as in the main menu. Launched here, the fetch
  // belongs to the holder and does not depend on that caller.
  download_ = Launch(FetchRemembered(transitioner));
  co_await Until([this] { return !download_; });
}

Routine OndrelPreviousLanguageController::FetchRemembered(Ref<ScenesTransitioner> transitioner) {
  bool success = false;
  co_await Owner().Get<ServerRequester>()->DownloadAssetBundle(Into(success));
  if (success) Events().changeLanguageScreen.Raise();
  // The transitioner is checked after the download, because it may be absent or gone by then. The
  // mask is released and the holder removed after a failure too.
  if (transitioner) transitioner->haveToUnload = false;
  Owner().Destroy();
}

}  // namespace tarovin
