/*
 * Reaches into the current engine's world to find, list and create objects for components. Objects
 * that are looked up come back as `Ref`s, new ones as plain references.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace tarovin {

Ref<Object> Find(std::string_view name) {
  return Engine::Current().world.FindFirst([&](const Object& o) { return o.name == name; });
}

Ref<Object> FindWithTag(std::string_view tag) {
  return Engine::Current().world.FindFirst([&](const Object& o) { return o.tag == tag; });
}

std::vector<Ref<Object>> RootObjects() {
  std::vector<Ref<Object>> roots;
  for (const auto& root : Engine::Current().world.Roots()) roots.emplace_back(*root);
  return roots;
}

Object& NewObject(std::string name) { return Engine::Current().world.AddRoot(std::move(name)); }

Object& Instantiate(const Prefab& prefab, Ref<Object> parent) {
  if (!prefab) throw Fault("an object template is needed, but there is none");
  const std::string name = prefab.name + "(Clone)";
  // The copy has its name and its place in the tree before `build` fills it in.
  Object& copy = parent ? parent->Add(name) : NewObject(name);
  Engine::Current().world.Build([&] { prefab.build(copy); });
  return copy;
}

}  // namespace tarovin
