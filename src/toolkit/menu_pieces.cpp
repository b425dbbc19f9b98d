#include "toolkit/menu_pieces.h"

#include "core/director.h"
#include "core/language.h"
#include "core/transform_extender.h"

namespace tarovin {

void ConfigLanguage::ShowOrHideMenu() {
  if (!Director().IsPlaying()) return;
  menu_->IsActive() ? HideMenu() : ShowMenu();
  btnSeletor_->rotation += menu_->IsActive() ? 90.f : -90.f;
}

void LanguageSelectorMusic::OnCreate() { Owner().FindChild(LanguageCode::Get())->SetActive(true); }

void HelpButtonFillContent::OnStart() {
  content->text = InterfaceContentHolder::Instance().GetValue("SearchSlugPlaceholder");
}

void BackPopUpActivity::CallDisable() {
  if (!std::exchange(hasPressed_, true)) Launch(Close());
}

Routine BackPopUpActivity::Close() {
  co_await TransformExtender::PressAnimation(btnBack);
  Owner().SetActive(false);
}

}  // namespace tarovin
