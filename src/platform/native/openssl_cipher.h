#pragma once

#include "platform/cipher.h"

namespace tarovin::platform {

/// The cipher service on OpenSSL. A key or an initial vector of the wrong length throws.
class OpenSslCipher : public Cipher {
 public:
  std::string Pbkdf2HmacSha1(const std::string& password, const std::string& salt, int iterations,
                             std::size_t length) override;
  std::string EncryptAes(const std::string& key, const std::string& iv,
                         const std::string& plain) override;
  std::optional<std::string> DecryptAes(const std::string& key, const std::string& iv,
                                        const std::string& enciphered) override;
  std::string ToBase64(const std::string& bytes) override;
  std::optional<std::string> FromBase64(const std::string& text) override;
};

}  // namespace tarovin::platform
