#pragma once

#include "engine/controls.h"

namespace tarovin {

/// On a form: Tab and Shift+Tab take the keyboard's focus down and up its controls, and round from
/// one end to the other. Every player takes them, the web player on a phone or tablet too.
class InputNavigator : public Component {
 public:
  /// Optional, and a sibling of the controls. It is put around a focused one that is no input
  /// field, since a field shows its focus itself.
  Ref<Object> focusRing;

 protected:
  void OnUpdate() override;

 private:
  /// The next control of this form in that direction, if there is one.
  Ref<Selectable> Neighbor(const Selectable& control, bool upwards) const;
  void MoveFocus(bool upwards);

  Ref<Selectable> ringed_;
};

}  // namespace tarovin
