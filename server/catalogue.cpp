#include "server/catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/files.h"

namespace tarovin::server {

std::vector<Activity> LoadCatalogue(const std::filesystem::path& path) {
  std::vector<Activity> activities;
  for (const auto& entry : ReadJsonFile(path)) {
    const std::string name = entry.at("template");
    activities.push_back({.number = entry.at("number"),
                          .area = entry.at("area"),
                          .family = name.substr(0, name.find('/')),
                          .necessaryHits = entry.at("necessaryHits")});
  }
  std::sort(activities.begin(), activities.end(),
            [](const Activity& a, const Activity& b) { return a.number < b.number; });
  return activities;
}

}  // namespace tarovin::server
