#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/language.h"
#include "engine/routine.h"

namespace tarovin {

struct SystemPlatform {
  /// The file name of this platform's bundle, with a slash before it.
  static std::string Name();
};

/// The app's downloadable texts: the tables and the activities' documents, in both languages.
///
/// The data folder keeps the last bundle that arrived whole, and no other.
class ContentBundle {
 public:
  /// The stored setting that says which version to use.
  static constexpr const char* kVersionKey = "AssetBundleVersion";
  static constexpr const char* kCacheFile = "ContentBundle.cache";

  /// From the cache, or else from the blob store. The outcome is logged under `logName`.
  static RoutineOf<std::optional<ContentBundle>> Open(std::string logName);

  /// The asset whose name is the current language's code and `suffix`.
  TextAsset Localized(const std::string& suffix) const;

 private:
  static std::optional<ContentBundle> Parse(const std::string& bytes);

  std::map<std::string, std::string> assets_;
};

}  // namespace tarovin
