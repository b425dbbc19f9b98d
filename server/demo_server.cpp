/*
 * Ties the backend to a listener and offers direct access to its results and tokens. The
 * constructor builds both, registers the routes and only then starts listening, so no request
 * meets a half-filled table. Requests run on the listener's threads, so access to the store from
 * here takes the backend's mutex.
 */
#include "server/demo_server.h"

#include <stdexcept>

#include "server/backend.h"
#include "server/listener.h"
#include "server/routes.h"

namespace tarovin::server {

struct DemoServer::State {
  explicit State(const Options& options)
      : backend(options), listener(options.port, options.limits) {}

  Backend backend;
  Listener listener;  // Last, so that its threads end before the backend does.
};

DemoServer::DemoServer(Options options) : state_(std::make_unique<State>(options)) {
  Listener& listener = state_->listener;
  // A login hashes its password, which takes a while: a stream of them holds up nothing else.
  listener.SetCostly(
      [](std::string_view target) { return target.starts_with("/v1/authentication/"); });
  AddApiRoutes(listener, state_->backend, listener.Origin());
  if (!options.bundle.empty()) AddBundleRoutes(listener, options.bundle);
  AddSiteRoutes(listener, options.site, options.playerConfig);
  listener.Start();
}

// Defined here, where `State` is complete, as `std::unique_ptr` needs in order to delete it.
DemoServer::~DemoServer() = default;

std::string DemoServer::Origin() const { return state_->listener.Origin(); }

std::string DemoServer::Password() const { return state_->backend.password; }

std::vector<PostedResult> DemoServer::Results() const {
  // Held until the returned list is built, since a request may be adding a result meanwhile.
  const std::scoped_lock lock(state_->backend.mutex);
  return state_->backend.store.Results();
}

std::string DemoServer::TokenFor(const std::string& username) const {
  // The seed is const, so this needs no lock.
  const Account* account = state_->backend.seed.FindAccount(username);
  if (!account) throw std::invalid_argument("no account is called " + username);
  return state_->backend.authenticator.TokenFor(*account);
}

std::string DemoServer::HandOverFor(int activityNumber) const {
  const Backend& backend = state_->backend;
  for (const Activity& activity : backend.seed.activities) {
    // Compares the catalogue number, such as 7, and not the id 1007 that the API uses.
    if (activity.number == activityNumber) {
      return backend.authenticator.HandOver(backend.seed.FirstAccount(Role::Teacher), activity);
    }
  }
  throw std::invalid_argument("the catalogue has no activity " + std::to_string(activityNumber));
}

}  // namespace tarovin::server
