#pragma once

#include <map>
#include <vector>

#include "engine/scene.h"
#include "templates/other/memory/roles.h"

namespace tarovin {

inline bool CardsTakePresses() {
  return Require<IMGCardSelection>(kMemoryGameManager)->isClickedCards();
}

/// The memory cards on the table, grouped by the name that they speak.
inline std::vector<std::vector<Ref<Object>>> CardPairs() {
  std::map<std::string, std::vector<Ref<Object>>> byName;
  for (Object& card : Find("FatherCard")->Children()) byName[card.name].emplace_back(card);
  std::vector<std::vector<Ref<Object>>> pairs;
  pairs.reserve(byName.size());
  for (const auto& entry : byName) pairs.push_back(entry.second);
  return pairs;
}

}  // namespace tarovin
