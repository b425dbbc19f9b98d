#pragma once

#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/text.h"

namespace tarovin {

/// One line of editable text. `label` is a left-aligned text without a size, at the left edge of a
/// parent that clips it; the field slides it to keep the caret in view.
class InputField : public Selectable {
 public:
  Ref<Text> label;
  /// Shown while the field is empty, and while it has the focus. Each is optional.
  Ref<Object> placeholder;
  Ref<Object> focusRing;
  /// A child of the label's object.
  Ref<Object> caret;
  bool password = false;
  int characterLimit = 128;

  /// Raised whenever the text changes, by typing or by `SetText`.
  Event<> onValueChanged;

  std::string GetText() const;
  void SetText(const std::string& text);

 protected:
  void OnCreate() override;
  void OnPress() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnKey(const platform::KeyEvent& key) override;
  void OnText(const std::string& typed) override;

 private:
  /// What the label shows for the first `count` characters.
  std::string Shown(int count) const;
  void Change(std::vector<std::string> characters, int cursor);
  void Show();

  std::vector<std::string> characters_;
  int cursor_ = 0;
};

}  // namespace tarovin
