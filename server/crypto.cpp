/*
 * Wraps the OpenSSL calls for random bytes, keyed hashes, password stretching and base64url.
 * Binary data travels in `std::string`, which `In`, `Out` and `Size` adapt to OpenSSL's pointers
 * and lengths. A failed call throws through `Check`, except in decoding, where bad text gives an
 * empty optional.
 */
#include "server/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace tarovin::server {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a call to OpenSSL failed");
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Size(bytes)) == 1);
  return bytes;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
  std::string mac(SHA256_DIGEST_LENGTH, '\0');
  // `HMAC` returns a pointer, null on failure, which converts to the `bool` that `Check` takes.
  Check(HMAC(EVP_sha256(), key.data(), Size(key), In(message), message.size(), Out(mac), nullptr));
  return mac;
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int rounds) {
  std::string key(SHA256_DIGEST_LENGTH, '\0');
  Check(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), rounds,
                          EVP_sha256(), Size(key), Out(key)) == 1);
  return key;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // `CRYPTO_memcmp` reads the same number of bytes from both, so the sizes must be equal first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int Fingerprint(std::string_view content) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  Check(SHA256(In(content), content.size(), digest));
  // The mask keeps 30 bits, so the result runs from 1 to 1073741824 and fits an `int`.
  return 1 + ((digest[0] & 0x3F) << 24 | digest[1] << 16 | digest[2] << 8 | digest[3]);
}

std::string EncodeBase64Url(std::string_view bytes) {
  // The extra byte is for the terminator that `EVP_EncodeBlock` writes. For 16 bytes it needs 24 +
  // 1; dropping two "=" leaves 22 characters.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  std::erase(text, '=');
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  // Restores the padding: 22 characters give 66 % 4 = 2 signs, and 43 give 1.
  std::string padded = std::string(text).append(text.size() * 3 % 4, '=');
  std::replace(padded.begin(), padded.end(), '-', '+');
  std::replace(padded.begin(), padded.end(), '_', '/');
  std::string bytes(padded.size(), '\0');
  if (EVP_DecodeBlock(Out(bytes), In(padded), Size(padded)) < 0) return std::nullopt;
  // `EVP_DecodeBlock` counts padding as data, so 22 characters come out as 18 bytes and are cut
  // back to 16.
  bytes.resize(text.size() * 3 / 4);
  return bytes;
}

}  // namespace tarovin::server
