/*
 * Keeps one entry per user name, holding the time its window opened and the attempts charged to
 * it, behind a single mutex. `Admit` charges an attempt before its outcome is known, and `Forgive`
 * drops the whole entry after a success.
 */
#include "server/login_throttle.h"

#include <algorithm>
#include <utility>
#include <vector>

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
  // The window runs from its first attempt and does not slide. The fresh entry has count 0, which
  // the increment below makes 1.
  if (found != names_.end() && expired(*found)) found->second = {now};
  if (found != names_.end()) {
    if (found->second.count >= kFailuresOfAName) return false;
    ++found->second.count;
    return true;
  }
  if (names_.size() >= kMostKept) std::erase_if(names_, expired);
  if (names_.size() >= kMostKept) {
    // The oldest eighth goes at once, so that a stream of new names costs little each.
    std::vector<std::pair<Clock::time_point, decltype(names_)::iterator>> ages;
    ages.reserve(names_.size());
    for (auto name = names_.begin(); name != names_.end(); ++name) {
      ages.emplace_back(name->second.since, name);
    }
    // With 4096 names the cut is 512: `nth_element` puts the 512 oldest before it, in no
    // particular order. Erasing from a map leaves the other saved iterators valid.
    const auto cut = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 8);
    std::nth_element(ages.begin(), cut, ages.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto age = ages.begin(); age != cut; ++age) names_.erase(age->second);
  }
  names_.emplace(username, Failures{now, 1});
  return true;
}

void LoginThrottle::Forgive(const std::string& username) {
  const std::scoped_lock lock(mutex_);
  names_.erase(username);
}

}  // namespace tarovin::server
