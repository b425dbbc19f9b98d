#include "session/login/input_navigator.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/input_field.h"
#include "engine/scene.h"

namespace tarovin {

void InputNavigator::OnUpdate() {
  const Input& input = Input::Current();
  const auto tab = input.KeyDown("Tab");
  if (tab && input.Selected()) MoveFocus(tab->shift);
  if (focusRing) focusRing->SetActive(ringed_ && ringed_->IsSelected());
}

Ref<Selectable> InputNavigator::Neighbor(const Selectable& control, bool upwards) const {
  const auto next = upwards ? control.FindSelectableOnUp() : control.FindSelectableOnDown();
  const auto own = Owner().GetAll<Selectable>();
  return std::find(own.begin(), own.end(), next) != own.end() ? next : nullptr;
}

void InputNavigator::MoveFocus(bool upwards) {
  const Ref<Selectable> current = Input::Current().Selected();
  Ref<Selectable> target = Neighbor(*current, upwards);
  if (!target) {
    target = current;
    while (const auto further = Neighbor(*target, !upwards)) target = further;
  }
  if (target == current) return;
  target->Select();

  const Object& control = target->Owner();
  if (!focusRing || control.Get<InputField>()) return;
  constexpr Vec2 kMargin{28, 28};
  ringed_ = target;
  focusRing->position = control.position;
  focusRing->size = control.size + kMargin;
}

}  // namespace tarovin
