#pragma once

#include <vector>

#include "templates/other/logic/dealing.h"

namespace tarovin::Game::LogicSprite {

/// On a grid cell: it passes when it and each of its neighbors are filled, and differ.
class CheckAnswer : public Component, public ICheck<bool>, public IGetTransformList {
 public:
  /// The neighbors.
  std::vector<Ref<Object>> m_otherRef;

  bool Check() override;
  std::vector<Ref<Object>> GetTransformList() const override { return m_otherRef; }
};

/// On a grid cell: lists the cell, and then its neighbors.
class ReturnArrayObjectsCheck : public Component, public IGetGameObjectList {
 public:
  std::vector<Ref<Object>> Get() const override;
};

/// On the confirm control: the grid is right when it uses the whole tray and every cell passes. It
/// shakes whichever of the two is at fault, and leaves the rest to the runtime's sequences.
class CheckContent : public Component, public ICheckContent, public ISolvable {
 public:
  /// What shrinks when it is pressed.
  Ref<Object> button;

  void Check() override;
  bool CanBeSolved() const override;
};

}  // namespace tarovin::Game::LogicSprite
