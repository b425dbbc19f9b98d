#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/services.h"

namespace tarovin {

/// The components of one class that the engine visits in a phase of their own, so that it need not
/// search the tree for them. Each joins when it is created.
template <class T>
class Roster {
 public:
  static void Join(T& component) { ClassState<Roster>().members_.emplace_back(component); }

  /// Those that are running, oldest first. Good until the end of the frame.
  static std::vector<T*> Running() {
    auto& members = ClassState<Roster>().members_;
    std::erase_if(members, [](const Ref<T>& member) { return !member; });
    std::vector<T*> running;
    for (const Ref<T>& member : members) {
      if (member->IsRunning()) running.push_back(member.Pointer());
    }
    return running;
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace tarovin
