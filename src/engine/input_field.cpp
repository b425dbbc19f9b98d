/*
 * Keeps an editable line as a list of characters and a cursor between them. Typed text, keys and
 * `SetText` edit a copy and hand it to `Change`, which stores it, redraws through `Show` and
 * raises the event. Focus changes open or close the platform's text entry and redraw too, since
 * the caret and the ring depend on the focus.
 */
#include "engine/input_field.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace tarovin {

std::string InputField::GetText() const { return Join(characters_, ""); }

void InputField::SetText(const std::string& text) {
  auto characters = Characters(text);
  const int end = Count(characters);
  Change(std::move(characters), end);
}

void InputField::OnCreate() { Show(); }

void InputField::OnPress() {
  if (!IsSelected()) return;
  const float x = Pointer().In(label->Owner()).x;
  const auto middleOf = [&](int i) {
    return (label->WidthOf(Shown(i)) + label->WidthOf(Shown(i + 1))) / 2;
  };
  // Stops at the first character whose middle is not left of the press: with characters 10 wide
  // and x = 14 the middles are 5 and 15, so the cursor lands at 1.
  for (cursor_ = 0; cursor_ < Count(characters_) && middleOf(cursor_) < x;) ++cursor_;
  // Again for a field that has the focus: a phone's keyboard may have been put away.
  OnSelect();
}

void InputField::OnSelect() {
  const Matrix toScreen = Camera::Main()->WorldToScreen() * Owner().ToWorld();
  Platform().input.BeginTextEntry(toScreen.Bounds(LocalBounds()), password);
  Show();
}

void InputField::OnDeselect() {
  Platform().input.EndTextEntry();
  cursor_ = Count(characters_);
  Show();
}

void InputField::OnKey(const platform::KeyEvent& key) {
  auto characters = characters_;
  int cursor = cursor_;
  if (key.name == "Backspace" && cursor > 0) characters.erase(characters.begin() + --cursor);
  if (key.name == "Delete" && cursor < Count(characters)) {
    characters.erase(characters.begin() + cursor);
  }
  if (key.name == "Left") --cursor;
  if (key.name == "Right") ++cursor;
  if (key.name == "Home") cursor = 0;
  if (key.name == "End") cursor = Count(characters);
  Change(std::move(characters), cursor);
}

void InputField::OnText(const std::string& typed) {
  auto characters = characters_;
  int cursor = cursor_;
  for (std::string& character : Characters(typed)) {
    // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and pass for
    // control characters.
    const bool control = static_cast<unsigned char>(character.front()) < ' ';
    if (control || Count(characters) >= characterLimit) continue;
    characters.insert(characters.begin() + cursor++, std::move(character));
  }
  Change(std::move(characters), cursor);
}

std::string InputField::Shown(int count) const {
  std::string shown;
  for (int i = 0; i < count; ++i) shown += password ? "•" : characters_[i];
  return shown;
}

// Callers may pass a cursor out of range, as Left does with -1 at the start. A key that alters no
// text redraws without raising the event.
void InputField::Change(std::vector<std::string> characters, int cursor) {
  const bool changed = characters != characters_;
  characters_ = std::move(characters);
  cursor_ = std::clamp(cursor, 0, Count(characters_));
  Show();
  if (changed) onValueChanged.Raise();
}

void InputField::Show() {
  const bool focused = IsSelected();
  label->text = Shown(Count(characters_));
  if (placeholder) placeholder->SetActive(characters_.empty());
  if (focusRing) focusRing->SetActive(focused);

  const float caretX = label->WidthOf(Shown(cursor_));
  if (caret) {
    caret->SetActive(focused);
    caret->position.x = caretX;
  }
  const Rect window = label->Owner().Parent()->LocalRect();
  const float margin = label->fontSize / 8;
  // With a window 100 wide, a margin of 2 and the caret at 120, this is 24: the caret then stands
  // at 98, one margin short of the right edge.
  const float hidden = focused ? std::max(caretX + 2 * margin - window.width, 0.0f) : 0;
  label->Owner().position.x = window.x + margin - hidden;
}

}  // namespace tarovin
