/*
 * Makes and checks tokens of three base64url parts, header, claims and signature, joined by dots.
 * Both directions compute the signature over the first two parts with their dot, so a change to
 * either part breaks the match.
 */
#include "server/token_signer.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "server/crypto.h"

namespace tarovin::server {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

std::int64_t UnixTime() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

std::string TokenSigner::Sign(nlohmann::json claims, std::chrono::seconds lifetime) const {
  claims["exp"] = UnixTime() + lifetime.count();
  const std::string text = EncodeBase64Url(kHeader) + "." + EncodeBase64Url(claims.dump());
  return text + "." + SignatureOf(text);
}

std::optional<nlohmann::json> TokenSigner::Verify(std::string_view token) const {
  const auto lastDot = token.rfind('.');
  if (lastDot == std::string_view::npos) return std::nullopt;
  const std::string_view text = token.substr(0, lastDot);
  // Comes before the decoding and parsing below, which thus see only text that was signed with
  // this secret.
  if (!SecretsEqual(token.substr(lastDot + 1), SignatureOf(text))) return std::nullopt;

  auto claims = nlohmann::json::parse(DecodeBase64Url(text.substr(text.find('.') + 1)).value());
  // A token whose "exp" is the current second has already expired.
  if (claims.at("exp").get<std::int64_t>() <= UnixTime()) return std::nullopt;
  return claims;
}

std::string TokenSigner::SignatureOf(std::string_view text) const {
  return EncodeBase64Url(HmacSha256(secret_, text));
}

}  // namespace tarovin::server
