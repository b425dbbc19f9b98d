#pragma once

namespace tarovin {

/// The base of every role. The pieces of a template do not know each other's classes: one asks a
/// scene object for the component that plays a role, and calls it through that role only.
///
///     Ref<IString> question = Require<IString>("Question");
///
/// A component that plays a composite role is also found by each of its bases.
struct Role {
  virtual ~Role() = default;
};

namespace Velko::Collections::Interface {}
using namespace Velko::Collections::Interface;

}  // namespace tarovin
