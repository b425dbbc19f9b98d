#include "server/secrets.h"

#include <string_view>

#include "server/crypto.h"
#include "server/files.h"

namespace tarovin::server {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kSaltBytes = 16;
/// Letters and digits that are hard to mistake for one another: 32, so each is worth 5 bits.
constexpr std::string_view kSymbols = "abcdefghjkmnpqrstuvwxyz123456789";
/// 50 bits, in two groups.
constexpr int kPasswordSymbols = 10;

}  // namespace

std::string LoadSigningSecret(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return RandomBytes(kSecretBytes);
  MakePrivateFolder(dataDir);
  const auto path = dataDir / "signing.key";
  if (!std::filesystem::exists(path) || std::filesystem::file_size(path) != kSecretBytes) {
    WritePrivateFile(path, RandomBytes(kSecretBytes));
  }
  MakePrivateFile(path);  // Kept from a run that left it open to others.
  return ReadFile(path);
}

std::string DeriveDemoPassword(std::string_view secret) {
  static_assert(256 % kSymbols.size() == 0, "each symbol is as likely as the others");
  const std::string bytes = HmacSha256(secret, "demo password");
  std::string password;
  for (int i = 0; i < kPasswordSymbols; ++i) {
    if (i == kPasswordSymbols / 2) password += '-';
    password += kSymbols[static_cast<unsigned char>(bytes.at(i)) % kSymbols.size()];
  }
  return password;
}

PasswordHash PasswordHash::Of(std::string_view password, int rounds) {
  const std::string salt = EncodeBase64Url(RandomBytes(kSaltBytes));
  return {salt, rounds, EncodeBase64Url(Pbkdf2(password, salt, rounds))};
}

bool PasswordHash::Matches(std::string_view password) const {
  return SecretsEqual(hash, EncodeBase64Url(Pbkdf2(password, salt, rounds)));
}

}  // namespace tarovin::server
