/*
 * Sets up the main menu in two steps: `OnCreate` applies the permissions and arranges the grid at
 * once, and `Fill` then waits for the guide counts and the logo before it clears the mask flag.
 * `ShowCounts` and `ShowLogo` return false for a failed request, and the first failure skips the
 * remaining steps that depend on success. The logo is kept as a file, with its version and owner
 * in the settings, so that an unchanged one is not downloaded again.
 */
#include "shell/main_menu/post_login_configurator.h"

#include "core/data_holder.h"
#include "core/scenes_transitioner.h"
#include "engine/grid_layout.h"
#include "engine/text.h"
#include "framework/audio/music.h"
#include "session/failed_request.h"
#include "session/server_requester.h"
#include "shell/language/ondrel_language.h"
#include "shell/scrolling.h"

namespace tarovin {
namespace {

constexpr const char* kLogoFile = "EducationSystemLogo.png";
constexpr const char* kLogoVersionKey = "EducationSystemLogoVersion";
constexpr const char* kLogoOwnerKey = "EducationSystemId";

void CloseBranch(const Object& button) {
  button.FindChild("Disable")->SetActive(true);
  button.Get<Button>()->SetInteractable(false);
  // The map button has no counter, so this child may be missing.
  if (const auto counter = button.FindChild("Counter")) counter->SetActive(false);
  button.Child(0).FindChild("ImageContent")->Get<Image>()->color = kWhite.WithAlpha(0.58f);
}

void ShowCount(const Object& button, int count) {
  button.FindChild("Counter")->FindChild("Text")->Get<Text>()->text = std::to_string(count);
}

}  // namespace

void PostLoginConfigurator::OnCreate() {
  ScenesTransitioner::OnMaskCanvas()->haveToUnload = true;

  const DTOUserPermissions permissions = UserPermissions();
  if (!permissions.HasExplore) CloseBranch(*mapButton);
  if (!permissions.HasGuide) CloseBranch(*teacherGuidesButton);
  if (!permissions.HasBook) CloseBranch(*bookGuidesButton);
  ondrelGuidesButton->SetActive(permissions.HasOndrel);

  // The other three buttons stay visible even when they are closed, so this permission alone
  // decides between three and four. Four get a padding of 30, gaps of 50 and scrolling; three get
  // 62 and 75 and stay still.
  const bool allFour = permissions.HasOndrel;
  GridLayout& grid = *Owner().Get<GridLayout>();
  grid.padding.x = allFour ? 30 : 62;
  grid.spacing = {allFour ? 50.0f : 75.0f, 0};
  grid.Arrange();
  scrollView->SetEnabled(allFour);
}

Routine PostLoginConfigurator::Fill() {
  using Restorer = OndrelPreviousLanguageController;

  bool success = co_await ShowCounts();
  // The logo is not requested after failed counts, so at most one failure is shown.
  if (success) success = co_await ShowLogo();
  if (!success) {
    ShowFailedRequest();
  } else if (const auto restorer = Find<Restorer>(Restorer::kHolder)) {
    // Launched without waiting, so the mask does not stay up for this download. If the requests
    // above failed, the holder remains for a later visit.
    Launch(restorer->ChangeLanguage());
  }

  // From here on the steps run after success and failure alike, so a failed request does not leave
  // the mask up.
  MusicPlayer()->PlayMusica();
  ScenesTransitioner::OnMaskCanvas()->haveToUnload = false;
  ScrollOncePlaying(*scrollView);
}

RoutineOf<bool> PostLoginConfigurator::ShowCounts() {
  bool success = true;
  DTOGuidesAmount amounts;
  co_await Owner().Get<ServerRequester>()->GetGuidesAmount(Into(amounts), Into(success));
  if (!success) co_return false;

  // Closed buttons get their number too, but their counters stay hidden.
  ShowCount(*teacherGuidesButton, amounts.Teacher);
  ShowCount(*bookGuidesButton, amounts.Book);
  ShowCount(*ondrelGuidesButton, amounts.Ondrel);
  co_return true;
}

RoutineOf<bool> PostLoginConfigurator::ShowLogo() {
  const auto requester = Owner().Get<ServerRequester>();
  bool success = true;
  DTOEducationSystemLogoInfo logo;
  co_await requester->GetEducationSystemLogoInfo(Into(logo), Into(success));
  if (!success) co_return false;

  // The default of -1 makes a first logo with version 3 count as new. The owner is compared as
  // well, because two school systems may both have a version 3.
  if (logo.Version != Settings().GetInt(kLogoVersionKey, -1) ||
      logo.EducationSystemId != Settings().GetInt(kLogoOwnerKey, -1)) {
    bool stored = true;
    co_await requester->DownloadEducationSystemLogo(logo.UrlImage, Into(success), Into(stored));
    if (!success) co_return false;
    // A logo that cannot be shown is no reason to keep the user out: the next visit tries again.
    if (!stored) co_return true;
    // Recorded after the file is stored. If this came earlier, a logo that could not be stored
    // would pass for current at the next visit.
    Settings().SetInt(kLogoVersionKey, logo.Version);
    Settings().SetInt(kLogoOwnerKey, logo.EducationSystemId);
  }
  SetEducationSystemLogo();
  co_return true;
}

void PostLoginConfigurator::SetEducationSystemLogo() {
  // If the file is missing or cannot be decoded, the button keeps the picture it has.
  const auto png = Platform().files.Read(kLogoFile);
  if (const Sprite logo = png ? DecodeSprite(kLogoFile, *png) : Sprite{}) {
    bookGuidesImage->sprite = logo;
  }
}

void DataHolderResetter::OnCreate() {
  MapDataHolder::Instance()->ResetCurrentData();
  // With the keys deleted, a later read gets the default that its caller passes.
  Settings().Delete("AreaScroller");
  Settings().Delete("ActivityScroller");
  Settings().Save();
}

}  // namespace tarovin
