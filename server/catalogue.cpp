/*
 * Loads the activities from the catalogue file, splits their template names and sorts them by
 * number.
 */
#include "server/catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "server/files.h"

namespace tarovin::server {

bool Activity::CallerCountsHits() const {
  static const std::set<std::string> kUncounted = {"song", "number-song", "furnishings"};
  // An activity that is not collective counts its hits whatever its variant.
  return !IsCollective() || !kUncounted.contains(variant);
}

std::vector<Activity> LoadCatalogue(const std::filesystem::path& path) {
  std::vector<Activity> activities;
  for (const auto& entry : ReadJsonFile(path)) {
    const std::string name = entry.at("template");
    // "bingo/song" gives the family "bingo" and the variant "song"; a name without a slash becomes
    // the family, with an empty variant.
    const auto slash = name.find('/');
    activities.push_back({.number = entry.at("number"),
                          .area = entry.at("area"),
                          .family = name.substr(0, slash),
                          .variant = slash == std::string::npos ? "" : name.substr(slash + 1),
                          .necessaryHits = entry.at("necessaryHits")});
  }
  std::sort(activities.begin(), activities.end(),
            [](const Activity& a, const Activity& b) { return a.number < b.number; });
  return activities;
}

}  // namespace tarovin::server
