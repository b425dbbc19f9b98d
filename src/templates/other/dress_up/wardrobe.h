#pragma once

#include <algorithm>
#include <vector>

#include "engine/renderer.h"
#include "templates/other/creation_confirm.h"
#include "widgets/speaks_on_press.h"

// The buttons with which the pupil dresses a character. Each needs a collider on its object.
namespace tarovin {

/// Remembers the icon of the item that was put on last in each category. An icon stays remembered
/// after its item has come off.
class ControleCabelo : public Component {
 public:
  Ref<Object> LastHair;
  Ref<Object> LastEye;
  Ref<Object> LastMouth;
  Ref<Object> LastClothes;

  /// Each takes the remembered item of its category off, unless its icon is `current`.
  void DisableLastHair(Ref<Object> current) const { TakeOff(LastHair, current); }
  void DisableLastEye(Ref<Object> current) const { TakeOff(LastEye, current); }
  void DisableLastMouth(Ref<Object> current) const { TakeOff(LastMouth, current); }
  void DisableLastClothes(Ref<Object> current) const { TakeOff(LastClothes, current); }

 private:
  static void TakeOff(Ref<Object> remembered, Ref<Object> current);
};

/// Puts one item on the character and takes it off again. Its child 0 is its icon. Its object's
/// name is spoken, and names the item's category in either language: "curly hair", "olhos azuis".
class SelectItem : public Component, public SpeaksOnPress {
 public:
  Ref<Object> item;
  /// Carries the `Confirm` that keeps count of the items worn; optional.
  Ref<Object> btnConfirm;
  /// Without it, several items of a category can be worn at once.
  Ref<ControleCabelo> last;
  /// True while the item is there to be chosen, that is, not worn.
  bool activated = true;

  Ref<Object> Item() const { return item; }

  /// Takes the item off.
  void EnableButton() { Wear(false); }
  /// Puts the item on, in place of the last one of its category.
  void DisableButton();
  void ControlLastCategory();

 protected:
  void OnStart() override;
  void OnPress() override { Launch(Toggle()); }

 private:
  Routine Toggle();
  void Wear(bool worn);
  Renderer& Icon() const { return *Owner().Child(0).Get<Renderer>(); }

  Color startingColor_;
};

/// Takes every item off, whatever the state of the game.
class ClearItem : public Component {
 public:
  std::vector<Ref<SelectItem>> button;

  void ClearAll();

 protected:
  void OnPress() override;
};

/// Gives the character's body one color, whatever the state of the game.
class SelectColor : public Component {
 public:
  Ref<Renderer> corpo;
  Color color;
  /// Its own marker, and those of the other colors.
  Ref<Object> currentSelection;
  std::vector<Ref<Object>> selection;

 protected:
  void OnPress() override;
};

/// Accepts any outfit, and hands over to the `ICallObject` of its own object.
class Confirm : public CreationConfirm {
 public:
  /// How many items make a full outfit, and how many are worn. Fewer are accepted all the same.
  int mintItem = 0;
  int wornItems = 0;

  /// Told by an item button each time its item goes on or comes off.
  void CountItem(bool worn) { wornItems = std::max(0, wornItems + (worn ? 1 : -1)); }

 protected:
  void OnPress() override { Accept(Owner()); }
};

}  // namespace tarovin
