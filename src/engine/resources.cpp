/*
 * Looks up built-in pictures, sounds and object templates by path in one shared `Library`.
 * Pictures and sounds come from the manifest, read when the library is constructed, whereas
 * templates are there only once `RegisterPrefab` has added them. A path that is not found yields
 * an empty handle instead of a fault.
 */
#include "engine/resources.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace tarovin {
namespace {

struct Library {
  Library() {
    // A manifest that lacks either section makes `at` throw.
    const auto manifest = nlohmann::json::parse(Platform().files.ReadBuiltIn("manifest.json"));
    for (const auto& item : manifest.at("pictures").items()) {
      pictures[item.key()] = {item.value().at(0).get<float>(), item.value().at(1).get<float>()};
    }
    manifest.at("sounds").get_to(sounds);
  }

  std::map<std::string, Vec2> pictures;
  std::map<std::string, float> sounds;
  std::map<std::string, Prefab> prefabs;
};

// Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path comes
// back.
std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

Sprite LoadSprite(const std::string& path) {
  const auto& pictures = ClassState<Library>().pictures;
  const auto found = pictures.find(path);
  if (found == pictures.end()) return {};
  Platform().painter.Prefetch(path);
  return {LastPiece(path), path, found->second};
}

std::vector<Sprite> LoadAllSprites(const std::string& folder) {
  std::vector<Sprite> sprites;
  for (const auto& picture : ClassState<Library>().pictures) {
    const std::string& path = picture.first;
    // For the folder "Items", "Items/sun" matches but "Items/old/sun" does not, as it would have
    // to equal "Items/sun".
    if (path == folder + "/" + LastPiece(path)) sprites.push_back(LoadSprite(path));
  }
  return sprites;
}

Sprite DecodeSprite(const std::string& name, const std::string& png) {
  // The path follows the bytes, so that a changed picture is never mistaken for a cached one.
  const std::string path = fmt::format("Decoded/{:x}", std::hash<std::string>()(png));
  const auto size = Platform().painter.DefinePicture(path, png);
  return size ? Sprite{name, path, *size} : Sprite{};
}

AudioClip LoadClip(const std::string& path) {
  const auto& sounds = ClassState<Library>().sounds;
  const auto found = sounds.find(path);
  return found == sounds.end() ? AudioClip{} : AudioClip{path, found->second};
}

// Registering a path again replaces its earlier template.
void RegisterPrefab(const std::string& path, std::function<void(Object&)> build) {
  ClassState<Library>().prefabs[path] = {LastPiece(path), std::move(build)};
}

Prefab LoadPrefab(const std::string& path) {
  const auto& prefabs = ClassState<Library>().prefabs;
  const auto found = prefabs.find(path);
  return found == prefabs.end() ? Prefab{} : found->second;
}

}  // namespace tarovin
