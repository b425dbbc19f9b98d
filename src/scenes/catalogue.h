#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/content/level_sources.h"

namespace tarovin {

/// What a catalogue line tells its template beyond the content: a number of tiles, a decoration.
/// Asking for a value of the wrong kind throws.
class Options {
 public:
  Options() = default;
  explicit Options(std::shared_ptr<const nlohmann::json> values) : values_(std::move(values)) {}

  bool Has(const std::string& key) const;
  int Int(const std::string& key, int fallback) const;
  float Float(const std::string& key, float fallback) const;
  bool Bool(const std::string& key) const;
  std::string String(const std::string& key, const std::string& fallback = "") const;
  std::vector<std::string> Strings(const std::string& key) const;
  /// A list of further options.
  std::vector<Options> List(const std::string& key) const;

  /// The pictures under the keys "picture" and "pictures", which the asset build checks.
  Sprite Picture() const;
  std::vector<Sprite> Pictures() const;

 private:
  template <class T>
  T Get(const std::string& key, T fallback) const;

  std::shared_ptr<const nlohmann::json> values_;
};

/// One line of "content/catalogue.json".
struct ActivityEntry {
  int number = 0;
  int area = 1;
  std::string templateName;  ///< "family/variant"
  int necessaryHits = 0;
  Options options;

  /// The key in the interface table of one of the "texts" in the activity's documents.
  std::string TextKey(const std::string& key) const;
  /// That text in the current language.
  std::string Text(const std::string& key) const;
  /// The pictures that its document in the current language names.
  std::vector<SpriteForLevel> Pictures() const;
};

const std::vector<ActivityEntry>& Catalogue();
/// Null when the app has no such activity.
const ActivityEntry* ActivityNumbered(int number);
/// The same by the name of a loader or game scene.
const ActivityEntry* ActivityOfScene(const std::string& scene);

/// The item picture that content writes as "sun", "sol=sun" or "sun*3".
Sprite ItemSprite(const std::string& reference);

}  // namespace tarovin
