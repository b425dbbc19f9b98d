/*
 * Collects tile keys two by two and judges the board by comparing the keys within each pair. One
 * running key counter tells both which pair is being filled and which half of it. RestartPair
 * sizes the list, so it has to run before keys can be recorded.
 */
#include "templates/choice/pair/pairs_manager.h"

#include <algorithm>

#include "engine/fault.h"
#include "framework/activity/mission.h"

namespace tarovin::Game::ChoosePair {

int PairCount() {
  constexpr int kMostPairs = 100;  // Far more than any board holds.
  const std::string question = CurrentMission().GetPergunta();
  // Text that is no number becomes -1 and fails the same check as a negative count.
  const int pairs = TryParseInt(question).value_or(-1);
  if (pairs < 0 || pairs > kMostPairs) throw Fault("\"{}\" is not a number of pairs", question);
  return pairs;
}

int PairCountAmong(int items) {
  const int pairs = PairCount();
  if (pairs > items) throw Fault("{} pairs cannot be drawn from {} answers", pairs, items);
  return pairs;
}

void PairsManager::AddPair(const std::string& _namePair) {
  if (GetInteger() >= Count(pairs_)) return;
  // With 3 keys in, 3 / 2 = 1 picks the second pair and 3 % 2 = 1 its second half.
  Pair& pair = At(pairs_, GetInteger());
  (keys_ % 2 == 0 ? pair.FirstObject : pair.SecondObject) = _namePair;
  ++keys_;
}

void PairsManager::RestartPair() {
  if (ActivityIsBeingLeft() || Velko_Mission::instance()->_endOfRound()) return;
  pairs_.assign(PairCount(), Pair{});
  keys_ = 0;
}

bool PairsManager::IsCorrectPair() const {
  // With no pairs at all this is true.
  return std::all_of(pairs_.begin(), pairs_.end(), ComparePairs::CompareObjectPairs);
}

}  // namespace tarovin::Game::ChoosePair
