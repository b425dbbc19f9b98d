/*
 * Records engine callbacks in one list that all probes share, so a test can check the order of
 * calls across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/scene.h"

namespace tarovin {

/// Writes down what the engine tells it, as "object.call".
class Probe : public Component {
 public:
  // Hands over the list and leaves an empty one, so a second call returns just what came after the
  // first.
  static std::vector<std::string> Take() { return std::exchange(Calls(), {}); }
  // Reads the owner's name at the moment of the call, so the owner must still exist.
  void Note(const std::string& call) const { Calls().push_back(Owner().name + "." + call); }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPress() override { Note("press"); }
  void OnRelease() override { Note("release"); }
  void OnClick() override { Note("click"); }
  void OnContact(Collider& other) override { Note("touches " + other.Owner().name); }

 private:
  static std::vector<std::string>& Calls() { return ClassState<std::vector<std::string>>(); }
};

}  // namespace tarovin
