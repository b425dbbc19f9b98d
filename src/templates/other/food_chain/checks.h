#pragma once

#include <vector>

#include "templates/other/logic/dealing.h"

namespace tarovin::Game::FoodChain {

/// On a box: compares its text with its partner's. Both have the form "name/first-second". They
/// disagree when their second codes are equal and their first codes are not, unless one is "N".
class CheckFoodChain : public Component, public ICheck<bool> {
 public:
  /// The first is the partner: another box, or anything else that plays `IString`.
  std::vector<Ref<Object>> m_otherRef;

  /// False when either text is empty. A text of another form is a `Fault`.
  bool Check() override;
};

/// On the confirm control: while the game plays, tells the runtime whether every box passes.
class CheckContent : public Component, public ICheckContent, public LogicSprite::ISolvable {
 public:
  void Check() override;
  bool CanBeSolved() const override;
};

}  // namespace tarovin::Game::FoodChain
