#include "server/login_throttle.h"

namespace tarovin::server {
namespace {

constexpr auto kWindow = std::chrono::minutes(1);
constexpr int kFailuresOfAName = 5;
/// Every local user shares 127.0.0.1, and a class may well log in from one machine.
constexpr int kFailuresOfAnAddress = 20;
/// Beyond this many names or addresses, all of them recent, no more are taken in.
constexpr std::size_t kMostKept = 4096;

}  // namespace

bool LoginThrottle::Admit(const std::string& username, const std::string& address,
                          Clock::time_point now) {
  const std::scoped_lock lock(mutex_);
  Failures* name = Find(names_, username, now);
  Failures* place = Find(addresses_, address, now);
  if (!name || !place || name->count >= kFailuresOfAName || place->count >= kFailuresOfAnAddress) {
    return false;
  }
  ++name->count;
  ++place->count;
  return true;
}

void LoginThrottle::Forgive(const std::string& username, const std::string& address) {
  const std::scoped_lock lock(mutex_);
  for (auto [tally, key] : {std::pair{&names_, &username}, std::pair{&addresses_, &address}}) {
    const auto found = tally->find(*key);
    if (found != tally->end() && found->second.count > 0) --found->second.count;
  }
}

LoginThrottle::Failures* LoginThrottle::Find(Tally& tally, const std::string& key,
                                             Clock::time_point now) {
  const auto expired = [now](const auto& entry) { return now - entry.second.since >= kWindow; };
  if (tally.size() >= kMostKept && !tally.contains(key)) std::erase_if(tally, expired);
  if (tally.size() >= kMostKept && !tally.contains(key)) return nullptr;
  Failures& failures = tally.try_emplace(key, Failures{now}).first->second;
  if (expired(std::pair{key, failures})) failures = {now};
  return &failures;
}

}  // namespace tarovin::server
