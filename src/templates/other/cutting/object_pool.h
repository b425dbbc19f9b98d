#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/strings.h"

namespace tarovin {

/// The key of the objects that fly in the cutting game.
inline constexpr const char* kMissionList = "missionList";

/// A scene's lists of objects that are used over and over, by key. An object is idle while it is
/// hidden. The pool is built before whatever fills it.
class LOManager : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;

  static Ref<LOManager> instance();

  std::map<std::string, Objects> LOManagerDictionary;

  void LO_create(const std::string& key) { LOManagerDictionary.try_emplace(key); }
  /// These two forget lists, and leave their objects alone.
  void LO_delete(const std::string& key) { LOManagerDictionary.erase(key); }
  void LO_clear() { LOManagerDictionary.clear(); }
  /// Null when there is no such list.
  Objects* LO_load(const std::string& key);

  /// These four make the list if need be, and add idle objects to it. The copies that
  /// `LO_createList` makes are named exactly as their template.
  void LO_add(const std::string& key, const Prefab& object);
  void LO_addObjectCreated(const std::string& key, Ref<Object> object);
  void LO_addObjectCreated(const std::string& key, const Objects& objects);
  void LO_createList(const std::string& key, const Prefab& prefab, int amount);

  /// Any one of the idle objects; empty when there is none. It shuffles the list.
  Ref<Object> LO_GetObjectDictionary(const std::string& key);
  void LO_DisableList(const std::string& key);
  /// Destroys those called `objName`, whatever the case and the accents, followed by `posFixo`.
  void LO_deleteObjects(const std::string& key, const std::string& objName,
                        const std::string& posFixo);

  static std::string RemoveDiacritics(const std::string& text) { return WithoutAccents(text); }

 protected:
  void OnCreate() override;
};

}  // namespace tarovin
