#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>

#include "server/crypto.h"
#include "server/files.h"
#include "server/routes.h"

namespace tarovin::server {
namespace {

using httplib::Request;
using httplib::Response;
using Outcome = httplib::Server::HandlerResponse;

/// Offered the choice, httplib compresses with brotli at its slowest setting, on every request.
/// It reads the header only when it writes the reply, and has no setting for this.
void OfferOnlyGzip(const Request& request) {
  auto& headers = const_cast<Request&>(request).headers;
  const auto offer = headers.find("Accept-Encoding");
  if (offer == headers.end()) return;
  offer->second = offer->second.find("gzip") == std::string::npos ? "identity" : "gzip";
}

/// httplib compresses only texts, and the player's code is by far the largest file of the site.
void CompressCodeAndFonts(const Request& request, Response& response) {
  const bool wanted = request.path.ends_with(".wasm") || request.path.ends_with(".ttf");
  if (!wanted || !request.ranges.empty() || request.get_header_value("Accept-Encoding") != "gzip") {
    return;
  }
  std::string packed;
  const auto append = [&](const char* data, std::size_t size) {
    packed.append(data, size);
    return true;
  };
  httplib::detail::gzip_compressor gzip;
  if (!gzip.compress(response.body.data(), response.body.size(), /*last=*/true, append)) return;
  response.body = std::move(packed);
  response.set_header("Content-Encoding", "gzip");
}

/// The player's code, pictures, sounds and fetches come from this origin, also when the page is
/// opened under another loopback name; pictures and sounds may also be made in the page.
httplib::Headers SafetyHeaders(const std::string& origin) {
  const std::string policy = fmt::format(
      "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self' {0}; "
      "img-src 'self' {0} data: blob:; media-src 'self' data: blob:; style-src 'self'; "
      "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
      origin);
  return {{"Content-Security-Policy", policy},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "no-referrer"}};
}

}  // namespace

void AddBundleRoutes(httplib::Server& http, const std::string& bundlePath) {
  std::string bundle = ReadFile(bundlePath);
  const int version = Fingerprint(bundle);
  http.Get("/v1//version/bundle/", [version](const Request&, Response& response) {
    response.set_content(fmt::format(R"({{"Version":{}}})", version), "application/json");
  });
  // No other version is served: the app would cache this content under that number for good.
  http.Get(
      fmt::format(R"(/blob/assetbundletarovin-v{}/(Windows|WebGL|Android|iOS)\.vendle)", version),
      [bundle = std::move(bundle)](const Request&, Response& response) {
        response.set_content(bundle, "application/json");
      });
}

void AddSiteRoutes(httplib::Server& http, const std::string& site, const std::string& playerConfig,
                   const std::string& origin) {
  http.set_default_headers(SafetyHeaders(origin));
  if (!site.empty() && !http.set_mount_point("/", site, {{"Cache-Control", "no-cache"}})) {
    throw std::runtime_error("no such folder: " + site);
  }
  http.set_file_extension_and_mimetype_mapping("mp3", "audio/mpeg");
  http.set_file_request_handler(CompressCodeAndFonts);

  // Before routing, so that the configuration wins over a file of that name in the site. It is read
  // on each request because it holds the port, which may be known only once the server listens.
  http.set_pre_routing_handler([playerConfig](const Request& request, Response& response) {
    OfferOnlyGzip(request);
    if (playerConfig.empty() || request.method != "GET" || request.path != "/config.json") {
      return Outcome::Unhandled;
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(ReadFile(playerConfig), "application/json");
    return Outcome::Handled;
  });
}

}  // namespace tarovin::server
