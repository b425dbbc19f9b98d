#pragma once

#include <optional>
#include <string>

#include "platform/http.h"

// Which requests may leave the app. Every implementation of `Http` keeps these same rules.
namespace tarovin::platform {

/// The request carries a password or a token.
bool IsConfidential(const HttpRequest& request);

/// `url` is a well-formed http or https address.
bool IsWebAddress(const std::string& url);

/// The host of `url` in lower case, without its port; empty unless it is a web address.
std::string HostOf(const std::string& url);

/// `url` plainly names this device: "localhost", "[::1]" or a dotted address in 127.0.0.0/8.
bool IsLoopback(const std::string& url);

/// Why `request` must not be sent, or nothing if it may be. The reason quotes nothing from it.
std::optional<std::string> RefusalOf(const HttpRequest& request);

}  // namespace tarovin::platform
