#pragma once

#include "core/roles/role.h"
#include "engine/controls.h"

namespace tarovin {

struct IMenuButtonBehaviour : virtual Role {
  virtual void ButtonClick() = 0;
  /// Gives the button back the state that it was created with.
  virtual void Initiate() = 0;
  virtual void Disable() = 0;
};

/// What every button of the menu bar does. It follows `EnableMenu` and `DisableMenu`, and answers a
/// press made while the game plays with a click, the press animation and its action. Its object
/// needs a `Button`.
class MenuButtonBehaviour : public Component, public IMenuButtonBehaviour {
 public:
  void ButtonClick() final;
  void Initiate() final { button_->SetInteractable(initialState_); }
  void Disable() final { button_->SetInteractable(false); }

 protected:
  void OnCreate() override;
  virtual void ButtonAction() = 0;

 private:
  Ref<Button> button_;
  bool initialState_ = true;
};

}  // namespace tarovin
