#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace tarovin {

/// Owns the scene tree and takes its components through their lives. Components use it through the
/// functions of "engine/scene.h".
class World {
 public:
  Object& AddRoot(std::string name);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

  /// The first active object, in tree order, that `matches`.
  Ref<Object> FindFirst(const std::function<bool(const Object&)>& matches) const;

  /// Runs `build`, and only then creates the components that it added, in their order.
  void Build(const std::function<void()>& build);

  // The frame's phases.
  void StartComponents();
  void Update();
  void LateUpdate();
  void RemoveDoomed();

  /// Removes every root at once, or all but those that are kept through loads.
  void Clear(bool keptOnesToo);

 private:
  friend class Component;
  friend class Object;

  void Admit(Component& component);
  void Enlist(Component& component);
  void Doom(Object& object) { doomedObjects_.emplace_back(object); }
  void Doom(Object& object, double time) { doomedLater_.emplace_back(object, time); }
  void Doom(Component& component) { doomedComponents_.emplace_back(component); }
  void CallStarted(void (Component::*callback)());

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Ref<Component>> created_;  ///< In the order of creation, which updates keep.
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> unbuilt_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  /// With the game time from which they are doomed.
  std::vector<std::pair<Ref<Object>, double>> doomedLater_;
  bool building_ = false;
};

}  // namespace tarovin
