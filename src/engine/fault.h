#pragma once

#include <fmt/core.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace tarovin {

/// Something that a scene or its content promised is not so. Like every exception it stops at the
/// engine, which logs it and tells the fault handler.
class Fault : public std::runtime_error {
 public:
  template <class... Args>
  explicit Fault(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Checked indexing: element `index` of `list`, or a `Fault`.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
  if (static_cast<std::size_t>(index) >= std::size(list)) {
    throw Fault("there is no element {} in a list of {}", index, std::size(list));
  }
  return list[static_cast<std::size_t>(index)];
}

/// The length of a list as the `int` that indexes and counts are kept in.
template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

/// A type's name as it is written in the source, without the app's own namespace.
std::string TypeName(const std::type_info& type);

}  // namespace tarovin
