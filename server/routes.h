#pragma once

#include <string>

#include "server/backend.h"

namespace httplib {
class Server;
}

namespace tarovin::server {

/// The REST API under /v1/, the hub's school list and the logo, which `origin` serves.
void AddApiRoutes(httplib::Server& http, Backend& backend, const std::string& origin);
/// The content bundle in the blob store, and the call that tells its version.
void AddBundleRoutes(httplib::Server& http, const std::string& bundlePath);
/// The web player and its configuration, which `origin` serves. Either path may be empty. Every
/// reply, those of the API too, says what a page of the site may load.
void AddSiteRoutes(httplib::Server& http, const std::string& site, const std::string& playerConfig,
                   const std::string& origin);

}  // namespace tarovin::server
