#pragma once

#include <string>
#include <vector>

#include "core/roles/search_list.h"
#include "core/roles/value_roles.h"
#include "engine/component.h"

namespace tarovin::Game::ChoosePair {

/// How many pairs the current mission deals: the number that is its question. Throws a `Fault`
/// when it is none.
int PairCount();
/// The same, and a `Fault` when the mission has fewer `items` than that to draw from.
int PairCountAmong(int items);

namespace Interface {

/// Records the pupil's taps two by two. Found on "Pair".
struct IPair : virtual Role {
  virtual void AddPair(const std::string& _namePair) = 0;
  virtual void RestartPair() = 0;
  virtual bool IsCorrectPair() const = 0;
};

}  // namespace Interface

using Interface::IPair;

/// The keys of two tiles. They differ until both have been given.
struct Pair {
  std::string FirstObject = "First";
  std::string SecondObject = "Second";
};

struct ComparePairs {
  static bool CompareObjectPairs(const Pair& pair) { return pair.FirstObject == pair.SecondObject; }
};

/// The pair collector, on "Pair". Its integer is the number of pairs that have been completed.
class PairsManager : public Component,
                     public IPair,
                     public IGetInteger,
                     public Velko::Search::ISearchList<Pair> {
 public:
  /// Keys beyond the last pair are ignored.
  void AddPair(const std::string& _namePair) override;
  /// Does nothing once the round is over.
  void RestartPair() override;
  bool IsCorrectPair() const override;

  int GetInteger() const override { return keys_ / 2; }
  std::vector<Pair> GetSearchList() const override { return pairs_; }

 protected:
  void OnCreate() override { RestartPair(); }

 private:
  std::vector<Pair> pairs_;
  int keys_ = 0;
};

}  // namespace tarovin::Game::ChoosePair
