#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarovin::server {

/// Writes and checks JSON Web Tokens, signed with HMAC-SHA-256.
class TokenSigner {
 public:
  explicit TokenSigner(std::string secret) : secret_(std::move(secret)) {}

  /// A token that holds `claims` and its own expiry.
  std::string Sign(nlohmann::json claims, std::chrono::seconds lifetime) const;
  /// The claims, if this secret signed the token and it has not expired.
  std::optional<nlohmann::json> Verify(std::string_view token) const;

 private:
  std::string SignatureOf(std::string_view text) const;

  std::string secret_;
};

}  // namespace tarovin::server
