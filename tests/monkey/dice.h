#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tarovin {

/// Chance that a seed replays with any standard library, which the distributions do not promise.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : random_(seed) {}

  int Below(int limit) { return static_cast<int>(random_() % static_cast<std::uint64_t>(limit)); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  float UpTo(float limit) { return limit * static_cast<float>(Below(10000)) / 10000; }

  /// Any element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937_64 random_;
};

}  // namespace tarovin
