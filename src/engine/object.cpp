/*
 * Keeps the tree of objects, where the parent's list, or the world's list of roots, owns each
 * object. A move takes that ownership out with `Detach` and puts it into the new list. Switching
 * or moving an object can change whether its whole subtree is active, so the components below are
 * then refreshed. Removal is handed to the world.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"

namespace tarovin {

Object& Object::Add(std::string childName, Vec2 at, Vec2 childSize) {
  // The list holds pointers, so the returned reference stays valid when later children make it
  // grow.
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent_ = this;
  child.layer = layer;
  child.position = at;
  child.size = childSize;
  return child;
}

void Object::Attach(std::unique_ptr<Component> component) {
  // The owner has to be set first, as the world may create the component at once.
  component->owner_ = this;
  Engine::Current().world.Admit(*components_.emplace_back(std::move(component)));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Fault("\"{}\" has no child {}", name, index);
  return *children_[index];
}

Ref<Object> Object::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return *child;
  }
  return {};
}

std::vector<std::reference_wrapper<Object>> Object::Children() const {
  std::vector<std::reference_wrapper<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent_ ? parent_->children_ : Engine::Current().world.roots_;
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  const auto self = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

// The caller must keep the result: dropping it destroys the object and its descendants. `parent_`
// still names the old parent afterwards.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Ref<Object> parent) {
  // Checked before anything moves, so a throw leaves the tree as it was. The walk starts at the
  // new parent itself, which also rules out an object as its own parent.
  for (const Object* above = parent.Pointer(); above; above = above->parent_) {
    if (above == this) throw Fault("\"{}\" cannot be its own descendant", name);
  }
  const bool wasActive = IsActive();
  auto self = Detach();
  // Has to come after `Detach` and before `Siblings`, since both find their list through
  // `parent_`.
  parent_ = parent.Pointer();
  Siblings().push_back(std::move(self));
  if (IsActive() == wasActive) return;
  for (Component* component : ComponentsBelow()) component->Refresh();
}

void Object::SetParentInPlace(Ref<Object> parent) {
  const Matrix local = parent ? parent->ToWorld().Inverse() * ToWorld() : ToWorld();
  position = local * Vec2{};
  // The angle is read from the x axis, so a mirrored matrix puts its flip into y: an unrotated
  // object with scale (-1, 1) comes out as 180 degrees and (1, -1), which looks the same.
  rotation = std::atan2(local.b, local.a) * 180 / kPi;
  scale = local.Stretch() * Vec2{1, local.Determinant() < 0 ? -1.0f : 1.0f};
  SetParent(parent);
}

void Object::Visit(bool includeHidden, const std::function<void(Object&)>& visitor) {
  if (!active_ && !includeHidden) return;
  visitor(*this);
  for (const auto& child : children_) child->Visit(includeHidden, visitor);
}

std::vector<Component*> Object::ComponentsBelow() {
  std::vector<Component*> all;
  Visit(true, [&](Object& object) {
    for (const auto& component : object.components_) all.push_back(component.get());
  });
  return all;
}

void Object::Send(const std::function<void(Component&)>& message) {
  // By index: a component may add another.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The reference outlasts a growing list, because only the pointers move. The size is read
    // again each round, so a component added meanwhile is reached too, if it is running.
    Component& component = *components_[i];
    if (component.IsRunning()) Guarded(component, [&] { message(component); });
  }
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  for (Component* component : ComponentsBelow()) component->Refresh();
}

void Object::KeepThroughLoads() {
  if (parent_) SetParentInPlace(nullptr);
  kept_ = true;
}

void Object::Destroy() { Engine::Current().world.Doom(*this); }

void Object::Destroy(double seconds) {
  Engine::Current().world.Doom(*this, Engine::Current().clock.now + seconds);
}

void Object::SetWorldPosition(Vec2 point) {
  position = parent_ ? parent_->ToWorld().Inverse() * point : point;
}

}  // namespace tarovin
