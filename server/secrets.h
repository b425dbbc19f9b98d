#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarovin::server {

/// The random secret that signs tokens. It is made on first use and kept in `dataDir`, so that
/// tokens outlive a restart; without a folder it is new each time. Creates the folder if need be.
std::string LoadSigningSecret(const std::filesystem::path& dataDir);

/// A password of 50 bits that is easy to type, such as "k7m2p-9qx4h". It follows from the secret,
/// so it stays the same from run to run without being stored.
std::string DeriveDemoPassword(std::string_view secret);

/// All that is stored of a password.
struct PasswordHash {
  /// Hashes with a new random salt.
  static PasswordHash Of(std::string_view password, int rounds);
  bool Matches(std::string_view password) const;

  std::string salt;
  int rounds = 0;
  std::string hash;
};

}  // namespace tarovin::server
