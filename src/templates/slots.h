#pragma once

#include <vector>

#include "core/value_records.h"
#include "engine/fault.h"
#include "engine/image.h"

// How content gets into the slots of a table, a bank or a row of cards.
namespace tarovin {

/// Unless `given` answers fill `slots` exactly, logs both numbers and throws a `Fault`: such a
/// board could not be played.
void RequireFitsTable(int given, int slots);

/// Shows `picture` in `slot`, as large as `reference` if there is one.
void ShowFitted(Ref<Image> slot, const Sprite& picture, Ref<Object> reference);
/// The same, and the slot's object takes the item's text as its name, which is what a press says.
void ShowItem(Ref<Image> slot, const SpriteWithString& item, Ref<Object> reference);

std::vector<Ref<Object>> ChildrenOf(const Object& parent);

/// The `Slot` on each of `objects`.
template <class Slot>
std::vector<Ref<Slot>> SlotsOn(const std::vector<Ref<Object>>& objects) {
  std::vector<Ref<Slot>> slots;
  slots.reserve(objects.size());
  for (const auto& object : objects) slots.push_back(object->Get<Slot>());
  return slots;
}

/// One field of every slot: `ReadSlots(labels, &Text::text)`.
template <class Slot, class Value>
std::vector<Value> ReadSlots(const std::vector<Ref<Slot>>& slots, Value Slot::*field) {
  std::vector<Value> values;
  values.reserve(slots.size());
  for (const auto& slot : slots) values.push_back(*slot.*field);
  return values;
}

/// Gives slot i value i. There must be one for each.
template <class Slot, class Value>
void WriteSlots(const std::vector<Ref<Slot>>& slots, Value Slot::*field,
                const std::vector<Value>& values) {
  RequireFitsTable(Count(values), Count(slots));
  for (int i = 0; i < Count(slots); ++i) *slots[i].*field = values[i];
}

}  // namespace tarovin
