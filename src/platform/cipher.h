#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tarovin::platform {

/// Cryptographic building blocks. Every string here is a string of bytes.
class Cipher {
 public:
  virtual ~Cipher() = default;

  virtual std::string Pbkdf2HmacSha1(const std::string& password, const std::string& salt,
                                     int iterations, std::size_t length) = 0;

  /// AES-256 in CBC mode with PKCS#7 padding. Deciphering gives nothing for a bad length or
  /// padding.
  virtual std::string EncryptAes(const std::string& key, const std::string& iv,
                                 const std::string& plain) = 0;
  virtual std::optional<std::string> DecryptAes(const std::string& key, const std::string& iv,
                                                const std::string& enciphered) = 0;

  /// The standard alphabet with "=" fill. Decoding gives nothing for anything else.
  virtual std::string ToBase64(const std::string& bytes) = 0;
  virtual std::optional<std::string> FromBase64(const std::string& text) = 0;
};

}  // namespace tarovin::platform
