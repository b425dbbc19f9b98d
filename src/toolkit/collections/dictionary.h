#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "toolkit/collections/null_check.h"

// Putting into, reading from and taking out of maps of values and maps of lists: once silently, and
// once with a log line for every step that is refused.
namespace tarovin {

template <class T, class U>
using ListMap = std::map<T, std::vector<U>>;

/// An argument whose type follows from the map's, so that a literal will do.
template <class T>
using Given = const std::type_identity_t<T>&;

template <class U>
inline constexpr bool kIsList = false;
template <class U>
inline constexpr bool kIsList<std::vector<U>> = true;
template <class U>
concept SingleValue = !kIsList<U>;

namespace Velko_Dictionary {

/// Replaces the key's value, or appends to the key's list.
template <class T, SingleValue U>
std::map<T, U>& set(std::map<T, U>& map, Given<T> key, Given<U> value) {
  map.insert_or_assign(key, value);
  return map;
}
template <class T, class U>
ListMap<T, U>& set(ListMap<T, U>& map, Given<T> key, Given<U> value) {
  map[key].push_back(value);
  return map;
}
template <class T, class U>
ListMap<T, U>& set(ListMap<T, U>& map, Given<T> key, const std::vector<U>& values) {
  for (const U& value : values) set(map, key, value);
  map.try_emplace(key);
  return map;
}

/// The stored list itself; null when it is missing or empty.
template <class T, class U>
std::vector<U>* getList(ListMap<T, U>& map, Given<T> key) {
  const auto found = map.find(key);
  return found == map.end() || found->second.empty() ? nullptr : &found->second;
}

template <class T, SingleValue U>
std::optional<U> get(const std::map<T, U>& map, Given<T> key) {
  return map.contains(key) ? std::optional(map.at(key)) : std::nullopt;
}
template <class T, class U>
std::optional<U> get(ListMap<T, U>& map, Given<T> key, int indice = 0) {
  const auto* list = getList(map, key);
  if (!list || indice < 0 || indice >= Count(*list)) return std::nullopt;
  return (*list)[indice];
}

template <class T, SingleValue U>
std::optional<U> getWithRemove(std::map<T, U>& map, Given<T> key) {
  auto value = get(map, key);
  map.erase(key);
  return value;
}
/// The key stays, even with an empty list.
template <class T, class U>
std::optional<U> getWithRemove(ListMap<T, U>& map, Given<T> key, int indice = 0) {
  auto value = get(map, key, indice);
  if (value) map[key].erase(map[key].begin() + indice);
  return value;
}
template <class T, class U>
std::optional<std::vector<U>> getListWithRemove(ListMap<T, U>& map, Given<T> key) {
  if (!getList(map, key)) return std::nullopt;
  return std::move(map.extract(key).mapped());
}

}  // namespace Velko_Dictionary

/// Here a map may be null: that is logged, and nothing else happens.
namespace Velko::Collections::Dictionary {

template <class T, class U>
bool exist(const std::map<T, U>* map) {
  if (!map) LogInfo("Dicionário é nulo, nenhuma ação foi feita! Verificar seu objeto!");
  return map != nullptr;
}
template <class U>
bool exist(const std::vector<U>* list) {
  return list && !list->empty();
}

template <class U>
std::vector<U>& init(std::optional<std::vector<U>>& list) {
  return list ? *list : list.emplace();
}

/// Refuses a key that the map has, and a value that the key's list has.
template <class T, SingleValue U>
void set(std::map<T, U>* map, Given<T> key, Given<U> value) {
  if (!exist(map) || map->try_emplace(key, value).second) return;
  LogInfo("Já existe esta chave( {} ), não é permitido chave duplicada! Nada foi alterado!!!", key);
}
template <class T, class U>
void set(ListMap<T, U>* map, Given<T> key, Given<U> value) {
  if (!exist(map)) return;
  std::vector<U>& list = (*map)[key];
  if (std::find(list.begin(), list.end(), value) == list.end()) return list.push_back(value);
  LogWarning("O valor( {} ) já existe na chave( {} )! Valor não adicionado!", value, key);
}
/// A new key takes the list as it is, duplicates and all.
template <class T, class U>
void set(ListMap<T, U>* map, Given<T> key, const std::vector<U>& newValues) {
  if (!exist(map) || map->try_emplace(key, newValues).second) return;
  for (const U& value : newValues) set(map, key, value);
}

template <class T, SingleValue U>
std::optional<U> get(std::map<T, U>* map, Given<T> key) {
  if (!exist(map)) return std::nullopt;
  if (!map->contains(key)) LogWarning("Chave( {} ) não encontrada! retorno NULO;", key);
  return Velko_Dictionary::get(*map, key);
}
template <class T, class U>
std::optional<U> get(ListMap<T, U>* map, Given<T> key) {
  if (!exist(map)) return std::nullopt;
  if (auto first = Velko_Dictionary::get(*map, key)) return first;
  LogWarning("Não existe nenhum valor para a chave({}); Retorno NULO do tipo({})", key,
             ShortTypeName(typeid(U)));
  return std::nullopt;
}
/// An index outside the list gives its first element.
template <class T, class U>
std::optional<U> get(ListMap<T, U>* map, Given<T> key, int index) {
  if (!exist(map)) return std::nullopt;
  if (auto value = Velko_Dictionary::get(*map, key, index)) return value;

  const std::string type = ShortTypeName(typeid(U));
  if (!map->contains(key)) {
    LogWarning("Chave({}) não encontrada! Retorno NULO do tipo({})", key, type);
  } else if (map->at(key).empty()) {
    LogWarning("Lista de valores vazio!; Retorno NULO do tipo({})", type);
  } else {
    LogWarning("Lista de valores não tem este indice({}); Retorno List<{}>()[0]", index, type);
  }
  return Velko_Dictionary::get(*map, key);
}

template <class T, class U>
std::optional<std::vector<T>> getKeys(std::map<T, U>* map) {
  if (!exist(map)) return std::nullopt;
  std::vector<T> keys;
  for (const auto& entry : *map) keys.push_back(entry.first);
  return keys;
}

template <class T, SingleValue U>
std::optional<std::vector<U>> getValues(std::map<T, U>* map) {
  if (!exist(map)) return std::nullopt;
  std::vector<U> values;
  for (const auto& entry : *map) values.push_back(entry.second);
  return values;
}
/// The elements of all lists in one.
template <class T, class U>
std::optional<std::vector<U>> getValues(ListMap<T, U>* map) {
  if (!exist(map)) return std::nullopt;
  std::vector<U> values;
  for (const auto& entry : *map) {
    values.insert(values.end(), entry.second.begin(), entry.second.end());
  }
  return values;
}
template <class T, class U>
std::optional<std::vector<U>> getValues(ListMap<T, U>* map, Given<T> key) {
  if (!exist(map)) return std::nullopt;
  if (map->contains(key)) return map->at(key);
  LogWarning("Não existe nenhum valor para a chave({}); Foi retornado uma new List<{}>()", key,
             ShortTypeName(typeid(U)));
  return std::vector<U>();
}

}  // namespace Velko::Collections::Dictionary
}  // namespace tarovin
