#pragma once

#include "framework/activity/judge.h"
#include "templates/choice/option/collector.h"

namespace tarovin::Game::ChooseOptions {

/// On "CheckContent": scores the choice that "Collector" holds and has "FillContent" deal the next
/// mission. A variant says what counts as right.
class Checker : public Judge, public ICheckContent {
 public:
  void Check() override;

 protected:
  virtual bool IsRight(const Interface::ICollector& choice) const = 0;
  virtual void AfterMiss(const Interface::ICollector& /*choice*/) {}
};

/// The chosen text is the question's. A wrong choice loses its marker at once.
class CheckContentSpriteWithString : public Checker {
 protected:
  bool IsRight(const Interface::ICollector& choice) const override;
  void AfterMiss(const Interface::ICollector& choice) override;
};

}  // namespace tarovin::Game::ChooseOptions
