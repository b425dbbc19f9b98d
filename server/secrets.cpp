#include "server/secrets.h"

#include <fmt/core.h>

#include <array>

#include "server/crypto.h"
#include "server/files.h"

namespace tarovin::server {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kSaltBytes = 16;
constexpr std::array kEasyWords = {"pato", "gato", "sapo", "tatu", "lobo", "urso", "foca", "mico",
                                   "bola", "pipa", "dado", "sino", "lua",  "sol",  "uva",  "caju"};

}  // namespace

std::string LoadSigningSecret(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return RandomBytes(kSecretBytes);
  std::filesystem::create_directories(dataDir);
  const auto path = dataDir / "signing.key";
  if (!std::filesystem::exists(path) || std::filesystem::file_size(path) != kSecretBytes) {
    WritePrivateFile(path, RandomBytes(kSecretBytes));
  }
  return ReadFile(path);
}

std::string DeriveDemoPassword(std::string_view secret) {
  const int number = Fingerprint(HmacSha256(secret, "demo password"));
  return fmt::format("{}-{:04}", kEasyWords[number / 10'000 % kEasyWords.size()], number % 10'000);
}

PasswordHash PasswordHash::Of(std::string_view password, int rounds) {
  const std::string salt = EncodeBase64Url(RandomBytes(kSaltBytes));
  return {salt, rounds, EncodeBase64Url(Pbkdf2(password, salt, rounds))};
}

bool PasswordHash::Matches(std::string_view password) const {
  return SecretsEqual(hash, EncodeBase64Url(Pbkdf2(password, salt, rounds)));
}

}  // namespace tarovin::server
