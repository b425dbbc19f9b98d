#pragma once

#include <functional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace tarovin::server {

struct Backend;

/// What the routes are added to, and all that they see of the server. A route answers the requests
/// of its method whose decoded path matches its pattern, a regular expression whose groups land in
/// the request's `matches`.
class Routes {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  /// Answers and says true, or says false to leave the request to the routes.
  using Interceptor = std::function<bool(const httplib::Request&, httplib::Response&)>;

  virtual void Get(const std::string& pattern, Handler handler) = 0;  ///< HEAD as well.
  virtual void Post(const std::string& pattern, Handler handler) = 0;
  virtual void Put(const std::string& pattern, Handler handler) = 0;
  /// Sees every request before the routes do. A later one takes the place of the first.
  virtual void Intercept(Interceptor interceptor) = 0;

 protected:
  ~Routes() = default;
};

/// The REST API under /v1/, the hub's school list and the logo, which `origin` serves.
void AddApiRoutes(Routes& routes, Backend& backend, const std::string& origin);
/// The content bundle in the blob store, and the call that tells its version.
void AddBundleRoutes(Routes& routes, const std::string& bundlePath);
/// The web player and its configuration. Either path may be empty.
void AddSiteRoutes(Routes& routes, const std::string& site, const std::string& playerConfig);

}  // namespace tarovin::server
