#pragma once

#include "engine/scene.h"

// What the cards of an area's path and of a guide's grid have in common.
namespace tarovin {

/// A new card in `grid` for that activity. Its child 0 shows the activity's picture, where there is
/// one, and its children 1 and 2 the name.
Object& AddActivityCard(const Prefab& prefab, Object& grid, int activityNumber);

/// The place in its grid of the card that was last opened; 0 when none was.
int LastOpenedCard();

/// From one card of `grid` to the next.
float CardPitch(const Object& grid);

/// The base of what opens a card's activity. The card carries the click.
class CardSelector : public Component {
 public:
  /// Bound to the card's button.
  void OnButtonClick();

 protected:
  /// Makes the card's activity the current one and gives the name of its loader scene.
  virtual std::string Choose() = 0;

 private:
  void SelectActivity();
};

}  // namespace tarovin
