#pragma once

#include <exception>

#include "engine/ref.h"
#include "engine/routine.h"

namespace tarovin {

class Collider;
class Object;
class Pressable;
class Renderer;

/// One piece of behavior on a scene object. Its public fields are set while its scene or template
/// is built; after that the engine calls it through the virtual functions below.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;

  Object& Owner() const { return *owner_; }

  /// A disabled component gets no updates, presses or contacts. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Created, enabled and on an active object.
  bool IsRunning() const { return running_; }

  /// Runs `routine` up to its first wait, and from then on until it ends, this component is
  /// destroyed or its object is hidden. On a hidden object nothing is launched.
  Ref<Strand> Launch(Routine routine);
  void StopRoutines();

  /// Removes the component at the end of the frame.
  void Destroy();

  virtual Renderer* AsRenderer() { return nullptr; }
  virtual Pressable* AsPressable() { return nullptr; }

 protected:
  /// Once, when its scene has been built or its object is first shown, in the order of building.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after every component of the scene was created and before its first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// After all updates, routines and animators of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Sent when a collider or a control of the same object is the topmost under the pointer.
  virtual void OnPress() {}
  /// Whenever the pointer moves between the press and the release, wherever it is.
  virtual void OnDrag() {}
  virtual void OnRelease() {}
  /// After a release over the object that was pressed.
  virtual void OnClick() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  /// Every frame in which a collider of this object touches `other`, one of them a trigger.
  virtual void OnContact(Collider& /*other*/) {}
  virtual void OnContactEnd(Collider& /*other*/) {}

 private:
  friend class Input;
  friend class Object;
  friend class Physics;
  friend class World;

  /// Makes the calls that are owed after the component or one of its objects was switched.
  void Refresh();
  void Retire();

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool built_ = false;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
};

/// Logs an exception that left `culprit` and queues it for the fault handler.
void ReportFault(const Component& culprit, const std::exception& fault);

/// Runs a callback of `component`. An exception stops here; the result tells whether all went well.
template <class Callback>
bool Guarded(const Component& component, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& fault) {
    ReportFault(component, fault);
    return false;
  }
}

}  // namespace tarovin
