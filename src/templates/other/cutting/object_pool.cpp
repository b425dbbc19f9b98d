/*
 * Keeps reusable objects in lists by key and hands out hidden ones. Use is not recorded anywhere
 * else: showing an object takes it out of circulation, and hiding it, from whatever code, brings
 * it back. `instance` gives the pool that was created last.
 */
#include "templates/other/cutting/object_pool.h"

#include "core/shuffle.h"
#include "engine/scene.h"

namespace tarovin {

Ref<LOManager> LOManager::instance() { return ClassState<Ref<LOManager>>(); }

void LOManager::OnCreate() { ClassState<Ref<LOManager>>() = *this; }

LOManager::Objects* LOManager::LO_load(const std::string& key) {
  const auto found = LOManagerDictionary.find(key);
  return found == LOManagerDictionary.end() ? nullptr : &found->second;
}

void LOManager::LO_add(const std::string& key, const Prefab& object) {
  LO_addObjectCreated(key, Instantiate(object));
}

void LOManager::LO_addObjectCreated(const std::string& key, Ref<Object> object) {
  object->SetActive(false);
  LOManagerDictionary[key].push_back(object);
}

void LOManager::LO_addObjectCreated(const std::string& key, const Objects& objects) {
  // Makes the list even when `objects` is empty, so that `LO_load` finds an empty list instead of
  // returning null.
  LO_create(key);
  for (const auto& object : objects) LO_addObjectCreated(key, object);
}

void LOManager::LO_createList(const std::string& key, const Prefab& prefab, int amount) {
  LO_create(key);
  for (int i = 0; i < amount; ++i) {
    Object& copy = Instantiate(prefab);
    // `NinjaEngineList` and `LO_deleteObjects` find an object by this name, and
    // `NinjaObjectEngine` would destroy one whose name contains "Clone".
    copy.name = prefab.name;
    LO_addObjectCreated(key, copy);
  }
}

Ref<Object> LOManager::LO_GetObjectDictionary(const std::string& key) {
  Objects* objects = LO_load(key);
  if (!objects) return {};
  for (const auto& object : Velko_GM::shuffleList(*objects)) {
    if (!object->IsActiveSelf()) return object;
  }
  return {};
}

void LOManager::LO_DisableList(const std::string& key) {
  if (const Objects* objects = LO_load(key)) {
    for (const auto& object : *objects) object->SetActive(false);
  }
}

void LOManager::LO_deleteObjects(const std::string& key, const std::string& objName,
                                 const std::string& posFixo) {
  Objects* objects = LO_load(key);
  if (!objects) return;
  // `posFixo` is added as it is, so it has to be in lower case and without accents: "Limão" and
  // "mission" give "limaomission", which matches an object named "LimãoMission".
  const std::string doomed = RemoveDiacritics(ToLower(objName)) + posFixo;
  for (const auto& object : std::exchange(*objects, {})) {
    RemoveDiacritics(ToLower(object->name)) == doomed ? object->Destroy()
                                                      : objects->push_back(object);
  }
}

}  // namespace tarovin
