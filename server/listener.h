#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace tarovin::server {

/// An HTTP server on loopback that starts and stops in a moment. Add the routes, then `Start`.
class Listener : public httplib::Server {
 public:
  /// Takes the port, or a free one for 0. Throws when it cannot.
  explicit Listener(int port);
  /// Lets the requests under way end.
  ~Listener() override;

  /// Serves on threads of its own from here on.
  void Start();

  const std::string& Origin() const { return origin_; }

 private:
  std::string origin_;
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

}  // namespace tarovin::server
