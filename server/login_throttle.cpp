#include "server/login_throttle.h"

#include <algorithm>

namespace tarovin::server {
namespace {

constexpr auto kWindow = std::chrono::minutes(1);
constexpr int kFailuresOfAName = 5;
/// The names kept for the whole server.
constexpr std::size_t kMostKept = 4096;

}  // namespace

bool LoginThrottle::Admit(const std::string& username, Clock::time_point now) {
  const auto expired = [now](const auto& entry) { return now - entry.second.since >= kWindow; };
  const std::scoped_lock lock(mutex_);
  auto found = names_.find(username);
  if (found != names_.end() && expired(*found)) found->second = {now};
  if (found != names_.end()) {
    if (found->second.count >= kFailuresOfAName) return false;
    ++found->second.count;
    return true;
  }
  if (names_.size() >= kMostKept) std::erase_if(names_, expired);
  if (names_.size() >= kMostKept) {
    names_.erase(std::min_element(names_.begin(), names_.end(), [](const auto& a, const auto& b) {
      return a.second.since < b.second.since;
    }));
  }
  names_.emplace(username, Failures{now, 1});
  return true;
}

void LoginThrottle::Forgive(const std::string& username) {
  const std::scoped_lock lock(mutex_);
  names_.erase(username);
}

}  // namespace tarovin::server
