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
/// The web player and its configuration. Either path may be empty.
void AddSiteRoutes(httplib::Server& http, const std::string& site, const std::string& playerConfig);

}  // namespace tarovin::server
