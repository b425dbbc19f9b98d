#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/posted_result.h"
#include "server/rewards.h"
#include "server/secrets.h"

namespace tarovin::server {

/// What the server remembers: password hashes, posted results and jigsaw layouts. For one thread
/// at a time.
class Store {
 public:
  /// Keeps its database in `dataDir`, or in memory when that is empty.
  explicit Store(const std::filesystem::path& dataDir);

  void SetPassword(const std::string& username, const PasswordHash& password);
  std::optional<PasswordHash> PasswordOf(const std::string& username) const;

  void AddResult(const PostedResult& result, int area, int stars);
  /// Everyone's results, oldest first.
  std::vector<PostedResult> Results() const;
  /// By activity id, the most stars that the user has earned within the guide.
  std::map<int, int> BestStars(const std::string& username, int guideId) const;
  /// The stars of each of the user's runs in one area within the guide.
  std::vector<int> StarsOfRuns(const std::string& username, int guideId, int area) const;

  void SetLayout(const std::string& username, int area, const Jigsaw::Layout& layout);
  Jigsaw::Layout LayoutOf(const std::string& username, int area) const;

 private:
  Database database_;
};

}  // namespace tarovin::server
