#pragma once

#include <vector>

#include "engine/fault.h"
#include "engine/services.h"

namespace tarovin {

/// Removes an element of a list that is not empty, each as likely as any other, and gives it.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const int index = RandomInt(0, Count(list));
  T taken = std::move(At(list, index));
  list.erase(list.begin() + index);
  return taken;
}

/// The same, but the element stays in the list.
template <class T>
const T& PickRandom(const std::vector<T>& list) {
  return At(list, RandomInt(0, Count(list)));
}

namespace Velko_GM {

/// Shuffles the very list that it is given, and returns it.
template <class T>
std::vector<T>& shuffleList(std::vector<T>& list) {
  auto left = std::exchange(list, {});
  while (!left.empty()) list.push_back(TakeRandom(left));
  return list;
}

/// The same for a list whose length is fixed.
template <class Array>
Array& ShuffleArray(Array& array) {
  std::vector left(std::begin(array), std::end(array));
  for (auto& element : array) element = TakeRandom(left);
  return array;
}

}  // namespace Velko_GM

/// A copy of `list` in random order.
template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
  Velko_GM::shuffleList(list);
  return list;
}

}  // namespace tarovin
