/*
 * Subscribes each menu button to the shared menu events and puts a press through one gate before
 * the subclass's action runs.
 */
#include "shell/menu/menu_button.h"

#include "core/carry_sounds.h"
#include "core/event_list.h"
#include "core/transform_extender.h"
#include "shell/scene_opener.h"

namespace tarovin {

void MenuButtonBehaviour::OnCreate() {
  Events().EnableMenu.Add(*this, &MenuButtonBehaviour::Initiate);
  Events().DisableMenu.Add(*this, &MenuButtonBehaviour::Disable);
  button_ = Owner().Get<Button>();
  // Read once, here: a subclass that wants another starting state must set it before calling this.
  initialState_ = button_->IsInteractable();
}

void MenuButtonBehaviour::ButtonClick() {
  if (!MayLeaveScreen()) return;
  PlayClick(Owner());
  Launch(TransformExtender::PressAnimation(Owner()));
  ButtonAction();
}

}  // namespace tarovin
