#pragma once

#include <string_view>

namespace tarovin::server {

/// The school system's logo, rendered from logo.svg by the build.
std::string_view LogoPng();

}  // namespace tarovin::server
