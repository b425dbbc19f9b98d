#pragma once

#include "engine/scene.h"

namespace tarovin {

/// The base of a component `T` of which one is enough. It does not make it survive scene loads.
template <class T>
class Singleton : public Component {
 public:
  /// The one that was handed out before, else the first in the scene, else a new one on a new
  /// object named after its class.
  static T& Instance() {
    Ref<T>& m_instance = ClassState<Cache>().m_instance;
    if (!m_instance) m_instance = FindFirst<T>();
    if (!m_instance)
      m_instance = NewObject(Split(TypeName(typeid(T)), ':').back()).template Add<T>();
    return *m_instance;
  }

 private:
  struct Cache {
    Ref<T> m_instance;
  };
};

/// For a component that serves the whole run, when it is created: the first of its class is kept
/// through scene loads, and a later copy destroys its object. Tells whether this one stays.
template <class T>
bool KeepFirst(T& component) {
  const bool first = FindAll<T>().size() < 2;
  first ? component.Owner().KeepThroughLoads() : component.Owner().Destroy();
  return first;
}

}  // namespace tarovin
