/*
 * Deals a mission's items to the tray and the grid, and hands a numbered layout to a container.
 * The board is filled before the solvability check, because that check tries answers on the board
 * as dealt.
 */
#include "templates/other/logic/dealing.h"

#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin::Game::LogicSprite {

void LayoutPicker::Invoke(int number) {
  if (const Ref<Object> layout = Owner().FindChild(std::to_string(number))) {
    Require<ISetGameObject>(container_)->SetGameObject(layout);
  }
}

void FillContentSprite::FillContent() {
  auto items = CurrentMission().IllustratedAnswers();
  std::vector<std::string> texts;
  // The shuffle reorders `items` itself, so the tray's pictures and texts share one order, and the
  // grid gets the first items of it.
  for (const auto& item : Velko_GM::shuffleList(items)) {
    if (!item.GetSprite()) throw Fault("\"{}\" has no picture", item.GetString());
    texts.push_back(item.GetString());
  }
  Require<ISetSpriteList>(kTray)->SetSpriteList(items);
  Require<ISetStringList>(kTray)->SetStringList(texts);

  const auto grid = Require<ISetSpriteWithString>(kGrid);
  for (int i = 0; i < m_AmountObjectFill; ++i) grid->SetSpriteWithString(At(items, i));
  if (!rules->CanBeSolved()) throw Fault("the board cannot be solved with {}", Join(texts, ", "));
}

}  // namespace tarovin::Game::LogicSprite
