/*
 * Builds the keys, buttons, input field, check box and popup that screens are operated with. Keys
 * and buttons share the paint of KeyFace, and both kinds of button take their sounds from
 * AddClick. The builders wire a component to the children they have just made, so a child's place
 * in the order can matter to callers. LeadingIcon goes on working after the build and follows the
 * text of its button.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "core/carry_sounds.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/camera.h"

namespace tarovin::kit {
namespace {

// The width that a text button gives up for its icon: the icon's own 68 and a gap of 16.
constexpr float kIconRoom = 84;

/// Keeps a button's icon just before its words, whatever the language makes of them.
class LeadingIcon : public Component {
 public:
  // Must be set before the first late update, which reads it unconditionally.
  Ref<Text> label;

 protected:
  void OnLateUpdate() override {
    // The width is measured only when the text has changed, so a quiet frame costs one comparison.
    // An empty text at the start leaves the icon in the middle of the button.
    if (label->text == measured_) return;
    measured_ = label->text;
    const Object& words = label->Owner();
    // A text too long for its box wraps or shrinks, so it never takes more than the width of the
    // box.
    const float width = std::min(label->WidthOf(measured_), words.size.x);
    // With words 200 wide around x = 42, the icon goes to 42 - 150 = -108 and spans -142 to -74.
    // The words span -58 to 142, so the gap is 16 and the pair is centered on the button.
    Owner().position.x = words.position.x - (width + kIconRoom + 16) / 2;
  }

 private:
  std::string measured_;
};

}  // namespace

Box& KeyFace(Object& object, const Palette& palette, float radius) {
  Box& face = object.Add<Box>(Lerp(palette.deep, palette.main, 0.2f), radius);
  face.fillBottom = palette.deep;
  face.borderWidth = 6;
  face.border = kWhite;
  face.lipHeight = 8;
  face.lip = theme::kInk.WithAlpha(0.28f);
  return face;
}

Object& RoundKey(Object& parent, const std::string& name, const std::string& icon, Vec2 at,
                 float size, const Palette& palette) {
  Object& key = parent.Add(name, at, {size, size});
  KeyFace(key, palette, size / 2);
  Icon(key, icon, {}, size * 0.6f);
  return key;
}

void AddClick(Object& object, const std::string& narration) {
  object.Add<AudioSource>();
  auto& voices = object.Add<CarrySounds>().voices;
  // The click is always the last clip: at index 0 without a narration, at 1 with one.
  if (!narration.empty()) voices.push_back(LoadClip(narration));
  voices.push_back(LoadClip("Effects/click"));
}

Button& IconButton(Object& parent, const std::string& name, const std::string& icon, Vec2 at,
                   const Palette& palette, float size) {
  Object& button = parent.Add(name, at, {size, size});
  KeyFace(button, palette, size / 2);
  Icon(button, icon, {}, size * 0.58f);
  AddClick(button);
  return button.Add<Button>();
}

Button& TextButton(Object& parent, const std::string& name, const std::string& key, Vec2 at,
                   Vec2 size, const Palette& palette, const std::string& icon) {
  Object& button = parent.Add(name, at, size);
  KeyFace(button, palette, size.y / 2);

  // A button 520 wide leaves its text 520 - 72 = 448 without an icon, and 364 around x = 42 with
  // one.
  const float iconRoom = icon.empty() ? 0 : kIconRoom;
  const Vec2 place{iconRoom / 2, 0};
  const Vec2 room = size - Vec2{72 + iconRoom, 20};
  const TextStyle style{.size = 54, .color = kWhite};
  // The text is made before the icon, which keeps it child 0. KeyFace adds a component and no
  // child.
  Text& label = key.empty() ? Label(button, "Text", place, room, style)
                            : Localized(button, key, place, room, style);
  if (!icon.empty()) Icon(button, icon, {}, 68).Owner().Add<LeadingIcon>().label = label;

  AddClick(button);
  return button.Add<Button>();
}

InputField& Field(Object& parent, const std::string& name, const std::string& icon,
                  const std::string& placeholderKey, Vec2 at, Vec2 size) {
  constexpr float kRadius = 32;
  Object& object = parent.Add(name, at, size);
  Box& well = object.Add<Box>(kWhite, kRadius);
  well.borderWidth = 5;
  well.border = Lerp(theme::kBrand.main, kWhite, 0.55f);
  InputField& field = object.Add<InputField>();

  // On a field 800 wide the window spans -292 to 368, and the icon ends at -311. Clipping keeps a
  // long entry off the icon and the rim.
  Object& window = object.Add("Window", {38, 0}, size - Vec2{140, 16});
  window.clips = true;
  field.placeholder = Localized(window, placeholderKey, {8, 0}, window.size,
                                {.size = 48, .color = theme::kFaintInk, .align = Align::Left})
                          .Owner();
  field.label = Label(window, "Text", {}, {}, {.size = 50, .align = Align::Left});
  // The caret is a child of the label's object, so whatever moves the text takes the caret along.
  field.caret = field.label->Owner().Add("Caret", {}, {4, 60});
  field.caret->Add<Box>(theme::kBrand.deep, 2);

  // The ring is as large as the field and so hangs on the field itself; inside the window it would
  // be clipped.
  field.focusRing = object.Add("Focus", {}, size);
  Ring(*field.focusRing, kRadius, 7, theme::kBrand.main);

  Icon(object, icon, {-size.x / 2 + 60, 0}, 58, theme::kBrand.main);
  return field;
}

Toggle& CheckBox(Object& parent, const std::string& name, const std::string& key, Vec2 at,
                 Vec2 size) {
  Object& object = parent.Add(name, at, size);
  Object& square = object.Add("Square", {-size.x / 2 + 44, 0}, {76, 76});
  Box& frame = square.Add<Box>(kWhite, 20);
  frame.borderWidth = 6;
  frame.border = theme::kBrand.main;
  Localized(object, key, {52, 0}, size - Vec2{104, 0}, {.size = 48, .align = Align::Left});

  // The toggle is on the outer object, which spans both the square and the words.
  Toggle& toggle = object.Add<Toggle>();
  toggle.checkmark = square.Add("Checkmark", {}, square.size);
  toggle.checkmark->Add<Box>(theme::kBrand.deep, 20);
  Icon(*toggle.checkmark, "check", {}, 52);
  return toggle;
}

PopupParts Popup(Object& parent, const std::string& name, Vec2 size, const Palette& palette) {
  Object& root = parent.Add(name, {}, kReferenceSize);
  root.SetActive(false);
  root.depth = theme::kPopupDepth;
  root.Add<Box>(theme::kInk.WithAlpha(0.62f));
  root.Add<Blocker>();

  const Ref<Object> panel = Panel(root, "Panel", {}, size, palette);
  Animator& spring = panel->Add<Animator>();
  spring.realTime = true;
  // The first step takes no time: it puts the panel back to 0.85 at each showing, since the last
  // one left it at 1. Without it only the first showing could spring.
  spring.OnShow(Animation().Scale(panel, 0.85f, 0).Scale(panel, 1, 0.22f, Ease::Overshoot));
  return {root, *panel};
}

}  // namespace tarovin::kit
