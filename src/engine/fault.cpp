/*
 * Turns a compiler's type name into readable form; the demangler allocates with malloc, hence
 * std::free, and gives null on failure, when the raw name serves.
 */
#include "engine/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/strings.h"

namespace tarovin {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return Replace(name ? name.get() : type.name(), "tarovin::", "");
}

}  // namespace tarovin
