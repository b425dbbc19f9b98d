#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace tarovin::server {

/// Counts the failed logins of each user name over a minute, and turns a login away while its name
/// has failed too often. Addresses are not counted: any local client may come from any address of
/// 127/8, and every honest one comes from 127.0.0.1. The server keeps a bounded number of names,
/// and forgets the oldest to make room. For several threads at once.
class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  /// Counts the attempt as failed until `Forgive` takes it back. False, and nothing counted, while
  /// the name has failed too often.
  bool Admit(const std::string& username, Clock::time_point now = Clock::now());
  /// For an attempt that succeeded: the name's failures are forgotten.
  void Forgive(const std::string& username);

 private:
  struct Failures {
    Clock::time_point since;
    int count = 0;
  };

  std::mutex mutex_;
  std::map<std::string, Failures> names_;
};

}  // namespace tarovin::server
