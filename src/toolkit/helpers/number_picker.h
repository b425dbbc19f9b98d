#pragma once

#include "engine/object.h"

// A row of number buttons of which one at a time is highlighted. A button's child 0 is its
// highlight and child 1 its text. What a number means is up to the button's other click bindings.
namespace tarovin {

/// Remembers the button that was chosen last.
class DisableNumber : public Component {
 public:
  Ref<Object> LastBtn;

  /// A click binding: takes the highlight off that button, if there is one.
  void DisableLast();
};

/// On each number button.
class SelectNumber : public Component {
 public:
  Ref<tarovin::DisableNumber> btnLast;

  /// The button's click binding: takes the highlight from all the others.
  void EnableNumber();
  void DisableNumber();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarovin
