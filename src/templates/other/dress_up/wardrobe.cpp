/*
 * Dresses a character through buttons, with one item to a category where a `ControleCabelo` is
 * linked. Putting on and taking off both end in `Wear`, which keeps the flag, the icon, the item
 * and the confirm button's count in step. A remembered icon leads back to its button, which is its
 * parent.
 */
#include "templates/other/dress_up/wardrobe.h"

#include "engine/strings.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

constexpr float kWornIconAlpha = 0.2f;
constexpr double kSecondsBetweenPresses = 0.3;

/// The words by which an item's name tells its category, and that category's memory.
struct Category {
  const char* portuguese;
  const char* english;
  void (ControleCabelo::*disableLast)(Ref<Object>) const;
  Ref<Object> ControleCabelo::*last;
};

// A new category needs a field and a `DisableLast` method in `ControleCabelo` besides its row
// here. The words are matched as parts of a name, so "clothe" also finds "clothes".
constexpr Category kCategories[] = {
    {"cabelo", "hair", &ControleCabelo::DisableLastHair, &ControleCabelo::LastHair},
    {"olho", "eye", &ControleCabelo::DisableLastEye, &ControleCabelo::LastEye},
    {"boca", "mouth", &ControleCabelo::DisableLastMouth, &ControleCabelo::LastMouth},
    {"roupa", "clothe", &ControleCabelo::DisableLastClothes, &ControleCabelo::LastClothes},
};

}  // namespace

void ControleCabelo::TakeOff(Ref<Object> remembered, Ref<Object> current) {
  if (remembered && remembered != current) remembered->Parent()->Get<SelectItem>()->EnableButton();
}

// `Wear` derives the icon's color from this one, so it has to be read before an item is first put
// on.
void SelectItem::OnStart() { startingColor_ = Icon().color; }

Routine SelectItem::Toggle() {
  if (!TakesPresses()) co_return;
  Launch(TransformExtender::PressAnimation(Owner()));
  if (activated) {
    Say(Owner().name);
    DisableButton();
  } else {
    MusicPlayer()->TocarFX(SonsFX::Clique);
    EnableButton();
  }
  // For 0.3 seconds after a press the game is paused, and `Confirm` accepts nothing meanwhile.
  Director().PauseGame();
  co_await Seconds(kSecondsBetweenPresses);
  if (!ActivityIsBeingLeft()) Director().StartGame();
}

void SelectItem::DisableButton() {
  // The new item goes on before the old one comes off, so a change of hair takes `wornItems` from
  // 1 to 2 and back to 1.
  Wear(true);
  if (last) ControlLastCategory();
}

void SelectItem::ControlLastCategory() {
  const std::string& name = Owner().name;
  const Ref<Object> icon = Icon().Owner();
  // The old item has to come off before the memory moves to the new icon, or `TakeOff` would find
  // the two equal and leave the old one on. A name that fits two categories replaces the last item
  // in both.
  for (const Category& category : kCategories) {
    if (!Contains(name, category.portuguese) && !Contains(name, category.english)) continue;
    ((*last).*category.disableLast)(icon);
    (*last).*category.last = icon;
  }
}

void SelectItem::Wear(bool worn) {
  // Only a change is counted: taking off an item that is not worn leaves the count as it is.
  if (worn == activated && btnConfirm) {
    if (const auto confirm = btnConfirm->Get<Confirm>()) confirm->CountItem(worn);
  }
  activated = !worn;
  Icon().color = startingColor_.WithAlpha(worn ? kWornIconAlpha : 1);
  item->SetActive(worn);
}

void ClearItem::OnPress() {
  Launch(TransformExtender::PressAnimation(Owner()));
  ClearAll();
}

void ClearItem::ClearAll() {
  for (const auto& itemButton : button) itemButton->EnableButton();
}

void SelectColor::OnPress() {
  corpo->color = color;
  // `selection` has to leave this marker out, or the loop below would hide it again.
  currentSelection->SetActive(true);
  for (const auto& marker : selection) marker->SetActive(false);
}

}  // namespace tarovin
