#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"

namespace tarovin {

enum class LoadSceneMode { Single, Additive };

/// What a scene's builder function is handed. A scene starts with its stage, a canvas in reference
/// pixels, and, unless it is added to another scene, with the "Main Camera".
class SceneBuilder {
 public:
  SceneBuilder(std::string name, Object& stage) : name_(std::move(name)), stage_(stage) {}

  const std::string& Name() const { return name_; }
  Object& Stage() const { return stage_; }

  /// A new object on the stage: 1920 x 1080 around the origin, y up.
  Object& Add(std::string name, Vec2 at = {}, Vec2 size = {}) const {
    return stage_.Add(std::move(name), at, size);
  }
  /// A new root, measured in world units: the screen is 10 of them high.
  Object& AddToWorld(std::string name) const;

 private:
  std::string name_;
  Object& stage_;
};

/// Knows every scene's builder by name and loads them.
class SceneManager {
 public:
  using Builder = std::function<void(SceneBuilder&)>;

  /// Raised when a scene's components have been created, before they start. A single load also
  /// makes its scene the active one.
  Event<void(const std::string& scene, LoadSceneMode mode)> sceneLoaded;
  /// Raised when a single load has removed the scene that it replaces, before it builds the new one.
  Event<void(const std::string& scene)> sceneUnloaded;

  /// A name that ends in "*" stands for every scene whose name starts like it.
  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return BuilderOf(name) != nullptr; }

  /// Loads at the start of the next frame. Throws a `Fault` when there is no such scene.
  void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  /// The scene of the last single load.
  const std::string& Active() const { return active_; }
  bool IsLoaded(const std::string& name) const;

  bool HasPending() const { return !pending_.empty(); }
  /// Forgets the loads that were asked for and not yet carried out.
  void CancelPending() { pending_.clear(); }
  /// Carries out the loads that were asked for.
  void LoadPending();

 private:
  const Builder* BuilderOf(const std::string& name) const;
  void LoadNow(const std::string& name, LoadSceneMode mode);

  std::map<std::string, Builder> builders_;
  std::vector<std::pair<std::string, LoadSceneMode>> pending_;
  std::string active_;
  std::vector<std::string> added_;
};

SceneManager& Scenes();

}  // namespace tarovin
