/*
 * Owns the object tree and leads components from being added to being deleted. A new component
 * waits in unbuilt_ until the outermost Build ends. Once enlisted, it is started before the next
 * update that finds it running, and is then called in order of creation. Destruction is only noted
 * down until RemoveDoomed deletes what was doomed. The lists hold Refs, which turn empty when
 * their target is gone, so they are checked before use.
 */
#include "engine/world.h"

#include <utility>

#include "engine/services.h"

namespace tarovin {

Object& World::AddRoot(std::string name) {
  return *roots_.emplace_back(std::make_unique<Object>(std::move(name)));
}

Ref<Object> World::FindFirst(const std::function<bool(const Object&)>& matches) const {
  const auto search = [&](const auto& self, const auto& objects) -> Object* {
    for (const auto& object : objects) {
      // An inactive object hides its whole subtree from the search. A parent is tried before its
      // children.
      if (!object->active_) continue;
      if (matches(*object)) return object.get();
      if (Object* found = self(self, object->children_)) return found;
    }
    return nullptr;
  };
  return search(search, roots_);
}

void World::Build(const std::function<void()>& build) {
  // A nested build just runs: its components wait for the outermost one to end.
  if (building_) return build();

  building_ = true;
  try {
    build();
  } catch (...) {
    // Half-built components have fields that nobody set: they are never created.
    building_ = false;
    unbuilt_.clear();
    throw;
  }
  building_ = false;

  // The list is taken out first, because a Refresh may add components and so fill unbuilt_ again.
  // All are marked as built before the first Refresh, so none meets a sibling that is still
  // unbuilt.
  const auto built = std::exchange(unbuilt_, {});
  for (const auto& component : built) component->built_ = true;
  for (const auto& component : built) component->Refresh();
}

void World::Admit(Component& component) {
  // Outside a build this is a build of its own, so the component is refreshed at once.
  Build([&] { unbuilt_.emplace_back(component); });
}

void World::Enlist(Component& component) {
  created_.emplace_back(component);
  unstarted_.emplace_back(component);
}

void World::StartComponents() {
  // By index, here and below: a callback may create components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Pointer();
    // One that is not running stays in the list and gets its start in a later pass.
    if (!component || !component->running_) continue;
    // Set before the call, so that an OnStart that fails is not tried again.
    component->started_ = true;
    Guarded(*component, [&] { component->OnStart(); });
  }
  std::erase_if(unstarted_,
                [](const auto& component) { return !component || component->started_; });
}

void World::CallStarted(void (Component::*callback)()) {
  StartComponents();
  for (std::size_t i = 0; i < created_.size(); ++i) {
    Component* component = created_[i].Pointer();
    // Components created by a callback join the end of this list, but are not started yet and so
    // wait for the next phase.
    if (!component || !component->running_ || !component->started_) continue;
    // What fails once a frame would fail in every frame.
    if (!Guarded(*component, [&] { (component->*callback)(); })) component->SetEnabled(false);
  }
}

void World::Update() { CallStarted(&Component::OnUpdate); }

void World::LateUpdate() { CallStarted(&Component::OnLateUpdate); }

void World::RemoveDoomed() {
  // Goes by game time, so a delayed destruction waits while the game clock stands still.
  std::erase_if(doomedLater_, [](const auto& entry) {
    const auto& [object, time] = entry;
    if (object && Clock().now < time) return false;
    if (object) object->Destroy();
    return true;
  });
  // Retiring may doom more. Those land in the emptied lists and get a round of their own.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});

    // All say goodbye before any is deleted, so that they can still reach each other.
    for (const auto& component : components) {
      if (component) component->Retire();
    }
    for (const auto& object : objects) {
      if (!object) continue;
      for (Component* component : object->ComponentsBelow()) component->Retire();
    }

    for (const auto& component : components) {
      if (!component) continue;
      const Component* doomed = component.Pointer();
      // Erasing the owner's pointer deletes the component, which empties its Ref; hence the raw
      // pointer taken before.
      std::erase_if(doomed->Owner().components_,
                    [&](const auto& owned) { return owned.get() == doomed; });
    }
    for (const auto& object : objects) {
      // The object may have gone along with a doomed ancestor earlier in this loop.
      if (object) object->Detach();
    }
    std::erase_if(created_, [](const auto& component) { return !component; });
  }
}

void World::Clear(bool keptOnesToo) {
  // Doom only notes the root down, so roots_ does not change during the loop.
  for (const auto& root : roots_) {
    if (keptOnesToo || !root->kept_) Doom(*root);
  }
  RemoveDoomed();
}

}  // namespace tarovin
