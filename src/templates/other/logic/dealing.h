#pragma once

#include "core/roles/template_roles.h"
#include "templates/other/logic/containers.h"

namespace tarovin::Game::LogicSprite {

template <class T>
struct IInvoke : virtual Role {
  virtual void Invoke(T argument) = 0;
};

/// Its children are layouts that are named by number. It hands the one asked for, if it has it, to
/// a container.
class LayoutPicker : public Component, public IInvoke<int> {
 public:
  void Invoke(int number) override;

 protected:
  explicit LayoutPicker(const char* container) : container_(container) {}

 private:
  const char* container_;
};

/// On "ChooseResponse".
struct PickChosenResponse : LayoutPicker {
  PickChosenResponse() : LayoutPicker(kTray) {}
};

/// On "ChooseAnswer".
struct PickChosenAnswer : LayoutPicker {
  PickChosenAnswer() : LayoutPicker(kGrid) {}
};

/// Tries out, on a board that has just been dealt, whether any answer would be right. It leaves
/// the board as it was.
struct ISolvable : virtual Role {
  virtual bool CanBeSolved() const = 0;
};

/// On "FillContent": shuffles the current mission's items onto the tray, and fixes the first few of
/// them in the grid. A deal that cannot be solved is a `Fault`.
class FillContentSprite : public Component, public IFillContent {
 public:
  /// How many items are given.
  int m_AmountObjectFill = 0;
  Ref<ISolvable> rules;

  void FillContent() override;
};

}  // namespace tarovin::Game::LogicSprite
