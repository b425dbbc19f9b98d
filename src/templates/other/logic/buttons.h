#pragma once

#include "core/value_records.h"
#include "engine/text.h"
#include "framework/audio/speech.h"

// What a press on a place's collider does while the game plays.
namespace tarovin::Game::LogicSprite {

/// On a tray slot: says its item, picks it up and takes the highlight over.
class BtnResponse : public Component {
 public:
  /// When set, it is said in place of the item's text.
  Ref<Text> caption;

 protected:
  void OnPress() override;

 private:
  DelayedTTS tts_;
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
