#include "session/hub/hub_screens.h"

#include "core/director.h"
#include "core/event_list.h"
#include "core/language.h"
#include "core/scenes_transitioner.h"
#include "session/login/remember_me.h"

namespace tarovin {
namespace {

constexpr double kSwitchSeconds = 0.7;

/// Keeps the school list out of reach for as long as it lives. A switch that hiding the panel cuts
/// short, as leaving the hub's login does, then still gives the list back.
class ShrunkList {
 public:
  explicit ShrunkList(Ref<Object> list) : list_(std::move(list)) { list_->scale = {0, 0}; }
  ShrunkList(const ShrunkList&) = delete;
  ~ShrunkList() {
    if (list_) list_->scale = {1, 1};
  }

 private:
  Ref<Object> list_;
};

}  // namespace

void HubLoginScreenManager::OnEnable() { kHubMemory.IsKept() ? ShowForm(true) : ShowSearch(); }

Routine HubLoginScreenManager::SetLoginScreen(std::string schoolName) {
  ScenesTransitioner::CoverScreen();
  searchSlugPlaceholder->text = schoolLabel->text = schoolName;
  searchInputField->SetActive(false);
  {
    const ShrunkList shrunk(scrollRect);
    co_await Seconds(kSwitchSeconds);
  }

  ShowForm(true);
  dropdown->DisplaySearchArea();
  ScenesTransitioner::UncoverScreen();
}

void HubLoginScreenManager::CallSlugScreen() {
  if (!Director().IsPlaying()) return;
  // Nor may a login start in the same frame.
  Director().PauseGame();
  Launch(SetSlugScreen());
}

Routine HubLoginScreenManager::SetSlugScreen() {
  ScenesTransitioner::CoverScreen();
  co_await Seconds(kSwitchSeconds);

  if (Settings().Has(kHubMemory.flag)) Settings().Delete(kHubSlugKey);
  kHubMemory.Forget();
  schoolLabel->text.clear();
  usernameField->SetText("");
  passwordField->SetText("");
  errorLabel->text.clear();
  saveToggle->SetOn(false);
  ShowSearch();
  ScenesTransitioner::UncoverScreen();
  Director().StartGame();
}

void HubLoginScreenManager::ShowForm(bool shown) {
  slugBox->SetActive(!shown);
  loginBox->SetActive(shown);
  owls->SetActive(shown);
}

void HubLoginScreenManager::ShowSearch() {
  ShowForm(false);
  // Opened afresh, so that it is empty and has the keyboard.
  if (dropdown->IsSearchOpen()) dropdown->DisplaySearchArea();
  dropdown->DisplaySearchArea();
}

void HubSlugSelector::CallSchool() {
  Require<HubLoginScreenManager>("HubLogin")->CallLoginScreen(Owner().Child(0).Get<Text>()->text);
  Settings().SetString(kHubSlugKey, Owner().name);
}

void HubSlugSelector::OnStart() {
  if (Owner().name.empty()) Owner().Get<Button>()->SetInteractable(false);
}

void HubSlugResetter::OnEnable() {
  Events().changeLanguageScreen.Add(*this, &HubSlugResetter::Invite);
  Invite();
}

void HubSlugResetter::OnDisable() { Events().changeLanguageScreen.Remove(*this); }

void HubSlugResetter::Invite() {
  searchSlugPlaceholder->text =
      InterfaceContentHolder::Instance().GetValue("SearchSlugPlaceholder");
}

}  // namespace tarovin
