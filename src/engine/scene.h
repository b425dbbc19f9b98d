#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/fault.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "engine/services.h"
#include "engine/strings.h"

// The header that every component includes: objects, routines, events, the engine's services, and
// the ways to find and make objects. Look-ups see active objects only.
namespace tarovin {

Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);

/// The component or role `T` on the object `name`; empty when either is missing.
template <class T>
Ref<T> Find(std::string_view name) {
  const Ref<Object> object = Find(name);
  return object ? object->Get<T>() : nullptr;
}

/// The same for a partner that the scene must have: a missing one is a `Fault` that names it.
template <class T>
Ref<T> Require(std::string_view name) {
  if (Ref<T> found = Find<T>(name)) return found;
  throw Fault("the scene has no {} on \"{}\"", TypeName(typeid(T)), name);
}

std::vector<Ref<Object>> RootObjects();

/// Every `T` in the loaded scenes, in tree order.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const auto& root : RootObjects()) {
    const auto found = root->GetAll<T>();
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

template <class T>
Ref<T> FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

/// A new, empty root in the world.
Object& NewObject(std::string name);

/// A copy of `prefab`, named after it with "(Clone)", as the last child of `parent` or as a root.
/// Its components have been created when this returns.
Object& Instantiate(const Prefab& prefab, Ref<Object> parent = nullptr);

}  // namespace tarovin
