#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace tarovin::server {

/// Counts the failed logins of each user name and of each address over a minute, and turns a login
/// away while either has failed too often. For several threads at once.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  /// Counts the attempt as failed until `Forgive` takes it back. False, and nothing counted, while
  /// the name or the address has failed too often.
  bool Admit(const std::string& username, const std::string& address,
             Clock::time_point now = Clock::now());
  /// For an attempt that succeeded.
  void Forgive(const std::string& username, const std::string& address);

 private:
  struct Failures {
    Clock::time_point since;
    int count = 0;
  };
  using Tally = std::map<std::string, Failures>;

  static Failures* Find(Tally& tally, const std::string& key, Clock::time_point now);

  std::mutex mutex_;
  Tally names_;
  Tally addresses_;
};

}  // namespace tarovin::server
