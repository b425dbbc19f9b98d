#pragma once

#include "engine/text.h"

namespace tarovin {

/// Keeps the `Text` on its object showing the name of `named`. Many boards and tables hold a
/// picture's word only as the name of its object; this puts the word where a pupil can read it.
class NameLabel : public Component {
 public:
  Ref<Object> named;

 protected:
  void OnLateUpdate() override { Owner().Get<Text>()->text = named->name; }
};

}  // namespace tarovin
