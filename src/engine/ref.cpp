/*
 * Turns the use of an empty `Ref` into a `Fault` naming the type.
 */
#include "engine/ref.h"

#include "engine/fault.h"

namespace tarovin {

void ThrowEmptyRef(const std::type_info& pointer) {
  std::string name = TypeName(pointer);
  name.pop_back();  // the star
  throw Fault("a {} is needed, but there is none", name);
}

}  // namespace tarovin
