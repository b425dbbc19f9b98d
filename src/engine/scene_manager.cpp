/*
 * Queues scene loads and carries them out later, one after another. `Load` only checks the name
 * and records the request; `LoadPending` takes the queue, and `LoadNow` clears the world for a
 * single load, runs the builder on a new stage and raises the events.
 */
#include "engine/scene_manager.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"

namespace tarovin {

Object& SceneBuilder::AddToWorld(std::string name) const { return NewObject(std::move(name)); }

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

const SceneManager::Builder* SceneManager::BuilderOf(const std::string& name) const {
  if (builders_.contains(name)) return &builders_.at(name);
  // Patterns are tried in the map's order, so of "Level*" and "Level1*" the former gets "Level12",
  // because '*' sorts before '1'.
  for (const auto& entry : builders_) {
    const std::string_view pattern = entry.first;
    if (pattern.ends_with('*') && name.starts_with(pattern.substr(0, pattern.size() - 1))) {
      return &entry.second;
    }
  }
  return nullptr;
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
  if (!Has(name)) throw Fault("there is no scene \"{}\"", name);
  // A single load would only replace what is still waiting.
  if (mode == LoadSceneMode::Single) pending_.clear();
  pending_.emplace_back(name, mode);
}

bool SceneManager::IsLoaded(const std::string& name) const {
  return name == active_ || std::find(added_.begin(), added_.end(), name) != added_.end();
}

void SceneManager::LoadPending() {
  while (!pending_.empty()) {
    // The queue is emptied before the loop, so a load asked for meanwhile joins a new queue and is
    // carried out in the next round.
    for (const auto& load : std::exchange(pending_, {})) LoadNow(load.first, load.second);
  }
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
  Engine& engine = Engine::Current();
  if (mode == LoadSceneMode::Single) {
    engine.world.Clear(/*keptOnesToo=*/false);
    // Listeners are handed the old name, while `Active` already gives the new one.
    sceneUnloaded.Raise(std::exchange(active_, name));
    added_.clear();
    Object& camera = NewObject("Main Camera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>();
  } else {
    added_.push_back(name);
  }

  try {
    engine.world.Build([&] {
      SceneBuilder scene(name, MakeCanvas(NewObject(name + " Stage")));
      (*BuilderOf(name))(scene);
    });
  } catch (const std::exception& fault) {
    // A scene whose builder throws still counts as loaded, and `sceneLoaded` is raised for it.
    engine.Report(fmt::format("building \"{}\": {}", name, fault.what()));
  }
  // A second copy of something that lives through loads goes before anyone can find it.
  engine.world.RemoveDoomed();
  sceneLoaded.Raise(name, mode);
}

SceneManager& Scenes() { return Engine::Current().scenes; }

}  // namespace tarovin
