#include <fmt/core.h>
#include <httplib.h>

#include <memory>

#include "server/crypto.h"
#include "server/files.h"
#include "server/routes.h"
#include "server/site.h"

namespace tarovin::server {
namespace {

using httplib::Request;
using httplib::Response;

}  // namespace

void AddBundleRoutes(Routes& routes, const std::string& bundlePath) {
  auto bundle = std::make_shared<const ServedFile>(Pack(ReadFile(bundlePath), "application/json"));
  const int version = Fingerprint(*bundle->bytes);
  routes.Get("/v1//version/bundle/", [version](const Request&, Response& response) {
    response.set_content(fmt::format(R"({{"Version":{}}})", version), "application/json");
  });
  // No other version is served: the app would cache this content under that number for good.
  routes.Get(
      fmt::format(R"(/blob/assetbundletarovin-v{}/(Windows|WebGL|Android|iOS)\.vendle)", version),
      [bundle](const Request& request, Response& response) {
        SendFile(request, response, *bundle);
      });
}

void AddSiteRoutes(Routes& routes, const std::string& site, const std::string& playerConfig) {
  const auto files = site.empty() ? nullptr : std::make_shared<Site>(site);
  // Before routing, so that the configuration wins over a file of that name in the site, and the
  // site over the calls. The configuration is read on each request because it holds the port,
  // which may be known only once the server listens.
  routes.Intercept([files, playerConfig](const Request& request, Response& response) {
    if (request.method != "GET" && request.method != "HEAD") return false;
    if (!playerConfig.empty() && request.path == "/config.json") {
      response.set_header("Cache-Control", "no-store");
      response.set_content(ReadFile(playerConfig), "application/json");
      return true;
    }
    const auto file = files ? files->Find(request.path) : nullptr;
    if (!file) return false;
    response.set_header("Cache-Control", "no-cache");
    SendFile(request, response, *file);
    return true;
  });
}

}  // namespace tarovin::server
