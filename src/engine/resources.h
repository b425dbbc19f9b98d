#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "platform/geometry.h"

// What is built into the app, by path. A path that names nothing gives an empty handle.
namespace tarovin {

inline constexpr float kPixelsPerUnit = 100;

/// A handle to a picture. Content may call a picture what it likes: "sol" can show "Items/sun".
struct Sprite {
  std::string name;
  std::string path;
  Vec2 pixels;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sprite&) const = default;
  /// Its own size in world units.
  Vec2 Size() const { return pixels / kPixelsPerUnit; }
};

struct AudioClip {
  std::string path;
  float seconds = 0;

  explicit operator bool() const { return !path.empty(); }
};

/// Named after the last piece of its path.
Sprite LoadSprite(const std::string& path);
/// The pictures right inside a folder, in the order of their names.
std::vector<Sprite> LoadAllSprites(const std::string& folder);
/// A picture from the bytes of a PNG file; empty when they are none.
Sprite DecodeSprite(const std::string& name, const std::string& png);

AudioClip LoadClip(const std::string& path);

void RegisterPrefab(const std::string& path, std::function<void(Object&)> build);
Prefab LoadPrefab(const std::string& path);

}  // namespace tarovin
