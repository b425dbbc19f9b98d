#include "session/login/login_screens_transitioner.h"

#include "core/director.h"
#include "core/scenes_transitioner.h"

namespace tarovin {

void LoginScreensTransitioner::Open(Ref<Object> panel) {
  if (!Director().IsPlaying()) return;
  loginScreen_ = panel;
  ScenesTransitioner::CoverScreen();
  OnChange(true);
}

void LoginScreensTransitioner::OnChange(bool isDefault) {
  if (Director().IsPlaying()) Launch(ChangeScreen(isDefault));
}

Routine LoginScreensTransitioner::ChangeScreen(bool isDefault) {
  Director().PauseGame();
  co_await Seconds(0.4);
  SetNewScreen(isDefault);
  ScenesTransitioner::UncoverScreen();
  ScenesTransitioner::OnMaskCanvas()->haveToUnload = false;
  co_await Seconds(0.1);
  Director().StartGame();
}

void LoginScreensTransitioner::SetNewScreen(bool isDefault) {
  defaultScreen->SetActive(!isDefault);
  if (loginScreen_) loginScreen_->SetActive(isDefault);
  if (backButton) backButton->SetActive(isDefault);
  for (const auto& label : errorLabels) label->text.clear();
}

}  // namespace tarovin
