#pragma once

#include <vector>

#include "templates/other/memory/roles.h"

namespace tarovin {

/// Lays a card for each that the round asks for under `fatherCard`, face down, in a grid around the
/// middle of the world. A card's origin is the upper left corner of its child 0, "CardRender".
class MGBuilder : public Component, public IBuildMemoryGame {
 public:
  Prefab refCard;
  Ref<Object> fatherCard;
  /// The gaps between the cards of a column and between those of a row, in world units.
  float offSetColumn = 0;
  float offSetRow = 0;
  /// The grid for a number of cards that has none of its own.
  int column = 0;
  int row = 0;
  /// The cards made so far, in the order of making: column by column, each from the top.
  std::vector<Ref<Object>> refListCard;

  void BuildMemoryGame(MGEnumOption option) override;
  /// Takes the grid for 4, 6, 8, 10 or 12 cards.
  void AddSettings(int cardsAmount);

 protected:
  void OnCreate() override { refListCard.clear(); }
};

/// Deals the round's pictures, names and keys to the cards under `fatherCard`. Throws a `Fault`
/// unless they come out even and every card has a partner.
class MGContentFiller : public Component, public IFillMGContent {
 public:
  Ref<Object> fatherCard;

  void FillMGContent(MGEnumOption option) override;
};

}  // namespace tarovin
