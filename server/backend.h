#pragma once

#include <mutex>
#include <string>

#include "server/authenticator.h"
#include "server/classroom.h"
#include "server/demo_server.h"
#include "server/seed.h"
#include "server/store.h"

namespace tarovin::server {

/// Everything behind the REST API, put together. Requests arrive on several threads: whoever
/// reaches the store, directly or not, holds `mutex`, and nothing slow is done under it.
struct Backend {
  /// Gives every seeded account the demo password.
  explicit Backend(const Options& options);

  const Seed seed;
  const std::string secret;
  const std::string password;
  std::mutex mutex;
  Store store;
  Authenticator authenticator;
  Classroom classroom;
};

}  // namespace tarovin::server
