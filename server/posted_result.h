#pragma once

#include <cstdint>
#include <string>

namespace tarovin::server {

/// One run of an activity, finished or abandoned, as the app reported it.
struct PostedResult {
  bool operator==(const PostedResult&) const = default;

  std::string username;
  int guideId = 0;
  int activityId = 0;
  int hits = 0;
  int errors = 0;
  std::int64_t totalTime = 0;   ///< Seconds.
  std::int64_t pausedTime = 0;  ///< Seconds.
};

}  // namespace tarovin::server
