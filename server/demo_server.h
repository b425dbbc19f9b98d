#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "server/posted_result.h"

namespace tarovin::server {

/// What one client may send and take up. The defaults suit a browser; tests make them tighter.
struct Limits {
  std::size_t requestLine = 8 << 10;
  std::size_t headBytes = 16 << 10;  ///< The request line and every header together.
  std::size_t headerCount = 64;
  std::size_t bodyBytes = 16 << 10;  ///< After chunks are joined.
  /// From a request's first byte until its reply has gone out.
  std::chrono::milliseconds deadline{10'000};
  /// How long a connection may wait for its next request.
  std::chrono::milliseconds idle{5'000};
  /// Of the whole server: any local client may come from any address of 127/8.
  std::size_t connections = 128;
};

struct Options {
  int port = 0;              ///< 0 picks a free one.
  std::string dataDir;       ///< Empty: everything is kept in memory.
  std::string seed;          ///< Path of the accounts, schools and guides.
  std::string catalogue;     ///< Path of the content catalogue.
  std::string bundle;        ///< Path of the content bundle. Empty: none is served.
  std::string site;          ///< Folder of the web player, served at "/". May be empty.
  std::string playerConfig;  ///< Path of the file served as "/config.json". May be empty.
  std::string password;      ///< Of every seeded account. Empty: the server makes one up.
  Limits limits;
};

/// Stands in for the backend, the sign-on hub and the blob store, on loopback. The app's `api` is
/// `Origin()` + "/v1/", its `blob` "/blob/" and its `hubTenants` "/prod/sso/v1/tenants".
class DemoServer {
 public:
  /// Listens on its own thread until destroyed. Throws when a file or the port cannot be had.
  explicit DemoServer(Options options);
  ~DemoServer();

  /// Such as "http://127.0.0.1:8080".
  std::string Origin() const;
  /// The password of every seeded account.
  std::string Password() const;
  /// Every accepted result, oldest first.
  std::vector<PostedResult> Results() const;

  /// A token like the one that this user's login gives. Throws for an unknown user.
  std::string TokenFor(const std::string& username) const;
  /// What the teacher's page hands to the player to open this activity as the seed's first teacher.
  /// Throws for a number that is not in the catalogue.
  std::string HandOverFor(int activityNumber) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarovin::server
