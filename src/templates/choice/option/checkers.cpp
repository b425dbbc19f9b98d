#include "templates/choice/option/checkers.h"

#include "engine/scene.h"

namespace tarovin::Game::ChooseOptions {

using Interface::ICollector;

void Checker::Check() {
  if (!TakeLock()) return;
  const ICollector& choice = *Require<ICollector>("Collector");
  const bool right = IsRight(choice);
  Score(right, Require<IFillContent>("FillContent"), Require<IReset>("Collector"));
  if (!right) AfterMiss(choice);
}

bool CheckContentSpriteWithString::IsRight(const ICollector& choice) const {
  return choice.GetString() == Require<IString>("Question")->GetString();
}

void CheckContentSpriteWithString::AfterMiss(const ICollector& choice) {
  if (const Ref<Object> marker = choice.GetGameObject()) marker->SetActive(false);
}

}  // namespace tarovin::Game::ChooseOptions
