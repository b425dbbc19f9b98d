#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "platform/geometry.h"

namespace tarovin {

/// A node of the scene tree: a name, a place in its parent's space (y up), a rectangle, components
/// and children.
class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;
  std::string layer = "Default";  ///< Cameras may show some layers only.

  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, counterclockwise.

  /// The rectangle that pictures, texts, colliders and controls fill. `pivot` says where in it the
  /// object's origin lies: (0, 0) is its lower left corner and (1, 1) its upper right.
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  /// Multiplied down the tree. At 0 an object is neither seen nor pressed.
  float opacity = 1;
  /// Added up down the tree. Greater depths are drawn over smaller ones and pressed first; at equal
  /// depth the later object in the tree is on top.
  int depth = 0;
  /// Whether its descendants are cut off at its rectangle.
  bool clips = false;

  explicit Object(std::string objectName) : name(std::move(objectName)) {}
  Object(const Object&) = delete;

  // Building.

  /// A new last child, on the same layer.
  Object& Add(std::string childName, Vec2 at = {}, Vec2 childSize = {});

  /// A new component. While a scene or a template is being built it is created afterwards, when
  /// its fields have been set; at any other time it is created at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // Components and roles.

  /// The first component that is a `T` or plays the role `T`; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  /// Every `T` of this object and its descendants, in tree order.
  template <class T>
  std::vector<Ref<T>> GetAll(bool includeHidden = false) {
    std::vector<Ref<T>> all;
    Visit(includeHidden, [&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }

  // The tree.

  Ref<Object> Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws a `Fault` when there is no such child.
  Object& Child(int index) const;
  /// The first child of that name, hidden or not.
  Ref<Object> FindChild(std::string_view childName) const;
  /// A copy of the list, so the tree may change meanwhile: `for (Object& child : Children())`.
  std::vector<std::reference_wrapper<Object>> Children() const;
  int SiblingIndex() const;

  /// Makes it the last child of `parent`, or a root. Its local values stay as they are.
  void SetParent(Ref<Object> parent);
  /// The same, but it stays where it is seen.
  void SetParentInPlace(Ref<Object> parent);

  /// Calls `visitor` for this object and its descendants, parents first. It must not move them.
  void Visit(bool includeHidden, const std::function<void(Object&)>& visitor);

  // Life.

  void SetActive(bool active);
  /// Its own switch, whatever its ancestors' are.
  bool IsActiveSelf() const { return active_; }
  bool IsActive() const { return active_ && (!parent_ || parent_->IsActive()); }

  /// Makes it a root that single scene loads leave alone.
  void KeepThroughLoads();
  /// Removes it, with its descendants, at the end of the frame. Until then it is still found.
  void Destroy();
  /// The same at the end of the frame in which `seconds` of game time have passed, whether it is
  /// shown then or not.
  void Destroy(double seconds);

  // Space.

  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  Matrix ToParent() const { return Matrix::Place(position, scale, rotation); }
  Matrix ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }
  Vec2 WorldPosition() const { return ToWorld() * Vec2{}; }
  void SetWorldPosition(Vec2 point);

 private:
  friend class Input;
  friend class Physics;
  friend class World;
  friend struct TreeWalk;

  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  /// Takes it out of the tree.
  std::unique_ptr<Object> Detach();
  std::vector<Component*> ComponentsBelow();
  /// Calls each running component, guarded.
  void Send(const std::function<void(Component&)>& message);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool kept_ = false;
};

/// An object template: what `Instantiate` makes copies from.
struct Prefab {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace tarovin
