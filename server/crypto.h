#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarovin::server {

std::string RandomBytes(std::size_t count);
std::string HmacSha256(std::string_view key, std::string_view message);
/// 32 bytes of PBKDF2 over HMAC-SHA-256.
std::string Pbkdf2(std::string_view password, std::string_view salt, int rounds);
/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// A positive number that changes whenever `content` does.
int Fingerprint(std::string_view content);

/// Base64url without padding.
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace tarovin::server
