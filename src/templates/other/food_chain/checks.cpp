/*
 * Judges a food chain by the codes in its item texts, and finds out by trial whether a deal can be
 * solved. Each box compares itself with one partner, and the confirm control raises a single event
 * with the joint result. The trial writes texts into the real boxes and empties them at the end.
 */
#include "templates/other/food_chain/checks.h"

#include <algorithm>

#include "core/director.h"
#include "core/event_list.h"
#include "engine/fault.h"
#include "engine/strings.h"
#include "templates/compound_text.h"
#include "templates/other/logic/holders.h"

namespace tarovin::Game::FoodChain {

using namespace LogicSprite;

namespace {

constexpr const char* kAnyFirstCode = "N";

CompoundText CodesOf(const std::string& item) {
  const std::string codes = CompoundText::OfTwo(item).second;
  if (!Contains(codes, "-")) throw Fault("\"{}\" should have the form name/code-code", item);
  return CompoundText::Of(codes, '-');
}

}  // namespace

bool CheckFoodChain::Check() {
  const std::string ownText = TextOf(Owner());
  const std::string partnerText = TextOf(*At(m_otherRef, 0));
  if (ownText.empty() || partnerText.empty()) return false;

  const auto own = CodesOf(ownText);
  const auto partner = CodesOf(partnerText);
  // Beside "a/1-2", "b/3-2" fails, while "b/1-2" and "b/3-4" pass.
  return own.first == kAnyFirstCode || partner.first == kAnyFirstCode ||
         own.first == partner.first || own.second != partner.second;
}

void CheckContent::Check() {
  if (Director().IsPlaying()) Launch(Events()._evento_verificaAcerto.Raise(AllCellsPass()));
}

bool CheckContent::CanBeSolved() const {
  Places boxes = PlacesOf(kGrid);
  // Givens keep their texts, which still count in the checks of their partners.
  std::erase_if(boxes, IsGiven);
  auto texts = TrayTexts();
  // Below, `texts[i]` is read for each open box, so there must be at least as many texts.
  if (Count(texts) < Count(boxes)) return false;

  // No early way out: every order is tried, so that a malformed item is reported now, not in play.
  bool solvable = false;
  // The loop reaches every order only because `TrayTexts` starts it in ascending order. The work
  // grows as a factorial: 8 texts take 40320 rounds.
  do {
    for (int i = 0; i < Count(boxes); ++i) boxes[i].get().Get<IString>()->SetString(texts[i]);
    solvable |= AllCellsPass();
  } while (std::next_permutation(texts.begin(), texts.end()));

  for (const Object& box : boxes) Put(box, {});
  return solvable;
}

}  // namespace tarovin::Game::FoodChain
