#pragma once

#include <string>

#include "engine/text.h"
#include "templates/other/logic/holders.h"

// The food chain is the logic grid with a row of boxes for its grid, and with items that can be in
// only one box at a time.
namespace tarovin::Game::FoodChain {

/// The text of a slot or box, "name/first-second", of which the pupil is shown the name.
class CaptionedContent : public LogicSprite::StringContent {
 public:
  Ref<Text> caption;

  void SetString(const std::string& text) override;
};

/// On a tray slot: while its item is in a box, it is marked and cannot be picked.
class BoxFoodChain : public Component, public IAnyObjectsOn<bool> {
 public:
  /// The mark.
  Ref<Object> m_IconClose;

  void ObjectOn(bool used) override;
};

/// On a box: a press gives its item back to the tray, and moves the picked one, if any, into it.
class BtnFoodChainAnswer : public Component, public IClear {
 public:
  /// Gives its item back to the tray.
  void Clear() override;

 protected:
  void OnPress() override;

 private:
  bool HoldsItem() const;
};

}  // namespace tarovin::Game::FoodChain
