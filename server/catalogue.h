#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarovin::server {

inline constexpr int kAreaCount = 8;

struct Activity {
  int Id() const { return 1000 + number; }
  /// A bingo is played by a whole class, on the caller's screen and the pupils' cards.
  bool IsCollective() const { return family == "bingo"; }
  /// Some callers show what they call without counting it, so their runs never earn a star.
  bool CallerCountsHits() const;
  /// Only teachers find a bingo on the map, where it opens the caller's screen; pupils get their
  /// cards through guides.
  bool OnExploreMapOf(bool pupil) const { return !(pupil && IsCollective()); }

  int number = 0;
  int area = 0;
  std::string family;   ///< The part of the template's name before the slash.
  std::string variant;  ///< The part after it.
  int necessaryHits = 0;
};

/// The activities of the content catalogue, in the order of their numbers.
std::vector<Activity> LoadCatalogue(const std::filesystem::path& path);

}  // namespace tarovin::server
