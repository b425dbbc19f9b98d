#pragma once

#include "core/value_records.h"
#include "engine/text.h"
#include "widgets/speaks_on_press.h"

// What a press on a place's collider does while the game plays.
namespace tarovin::Game::LogicSprite {

/// On a tray slot: says its item, picks it up and takes the highlight over.
class BtnResponse : public Component, public SpeaksOnPress {
 public:
  /// When set, it is said in place of the item's text.
  Ref<Text> caption;

 protected:
  void OnPress() override;
};

/// On a grid cell: puts the picked item there, or takes it away if it is there already. The pupil
/// keeps holding it either way.
class BtnAnswer : public Component {
 protected:
  void OnPress() override;
};

/// What "Collector" holds.
SpriteWithString PickedItem();
void PickUp(const SpriteWithString& item);

}  // namespace tarovin::Game::LogicSprite
