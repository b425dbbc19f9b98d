#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "server/seed.h"
#include "server/store.h"
#include "server/wire.h"

namespace tarovin::server {

/// What a logged-in user may play and has achieved. Each call checks the user's rights and gives
/// the body of its reply, or throws a `Refusal` and changes nothing.
class Classroom {
 public:
  Classroom(const Seed& seed, Store& store) : seed_(seed), store_(store) {}

  nlohmann::json ExploreMap(const Account& user) const;

  /// A teacher names one of their classes; a pupil gets the guides of their own.
  nlohmann::json Guides(const Account& user, Right kind, std::optional<int> classId) const;
  nlohmann::json GuideAmounts(const Account& user, std::optional<int> classId) const;

  nlohmann::json RecordResult(const Account& user, const PostedResult& result);

  nlohmann::json Puzzle(const Account& pupil, int area) const;
  /// The moves count as made all at once, so two pieces can change places.
  void MovePieces(const Account& pupil, int area, const std::vector<PieceMove>& moves);

 private:
  std::vector<const Guide*> GuidesOf(const Account& user, Right kind,
                                     std::optional<int> classId) const;
  const std::vector<Activity>& PlayableIn(const Account& user, int guideId) const;
  Jigsaw JigsawOf(const Account& pupil, int area) const;

  const Seed& seed_;
  Store& store_;
};

}  // namespace tarovin::server
