#pragma once

#include <string>

#include "engine/fault.h"
#include "engine/ref.h"
#include "engine/services.h"
#include "engine/strings.h"

namespace tarovin {

/// A type's name without its namespaces.
inline std::string ShortTypeName(const std::type_info& type) {
  return Split(Split(TypeName(type), '<').front(), ':').back();
}

namespace Velko::Collections {

/// The standard error line for an object that is needed and missing.
class ExceptionsFromVelko {
 public:
  template <class T>
  static bool ThisIsNull(const Ref<T>& object) {
    if (!object) LogError("VelkoError: This Object Is Null! Object Null: {}", GetNamespace<T>());
    return !object;
  }

  /// The qualified name of `T` or, when `T` is a template, of its first argument.
  template <class T>
  static std::string GetNamespace() {
    return TypeName(typeid(typename Subject<T>::Type));
  }

 private:
  template <class T>
  struct Subject {
    using Type = T;
  };
  template <template <class...> class Generic, class First, class... Rest>
  struct Subject<Generic<First, Rest...>> {
    using Type = First;
  };
};

}  // namespace Velko::Collections
}  // namespace tarovin
