#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/fault.h"
#include "engine/services.h"

// The names of enumerators, for scoped enumerations whose values lie below 64.
namespace tarovin {

/// Read from the compiler's own signature, which ends in "= Scope::Name]". For a value that has no
/// enumerator it ends in a cast, and the name is empty.
template <auto Value>
constexpr auto EnumeratorName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find_last_of(":) ") + 1;
  if (signature[start - 1] != ':') return std::string_view();
  return signature.substr(start, signature.size() - 1 - start);
}

/// Indexed by value.
template <class T>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<T>(Values)>()...};
}
(std::make_integer_sequence<int, 64>());

namespace Velko::Collections::CollectionsEnum {

/// The enumerator of exactly that name. Without one it logs an error and gives the value 0.
template <class T>
T ToEnum(std::string_view name) {
  const auto& names = kEnumNames<T>;
  const auto found = std::find(names.begin(), names.end(), name);
  if (!name.empty() && found != names.end()) return static_cast<T>(found - names.begin());
  LogError("Não existe o valor({}) no Enum({}); Retorno nulo!", name, TypeName(typeid(T)));
  return T{};
}

}  // namespace Velko::Collections::CollectionsEnum
}  // namespace tarovin
