/*
 * Derives keys, runs AES-256 in CBC mode and converts Base64, all with OpenSSL. Both AES
 * directions share `RunAes`, which throws on a key or vector of the wrong length and returns
 * nothing when OpenSSL reports a failure. Encrypting turns that nothing into an exception, while
 * decrypting hands it to the caller as an expected outcome.
 */
#include "platform/native/openssl_cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/native/owned.h"

namespace tarovin::platform {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
constexpr const char* kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(const std::string& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(const std::string& bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> RunAes(const std::string& key, const std::string& iv,
                                  const std::string& input, bool encrypt) {
  if (key.size() != kKeyBytes || iv.size() != kBlockBytes) {
    throw std::invalid_argument("AES-256 takes a key of 32 bytes and an initial vector of 16");
  }
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 32 become 48, so one more
  // block is enough.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // Decrypting fails in the last step if the input is not made of whole blocks or its padding does
  // not hold.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    ERR_clear_error();  // The queue is shared with TLS, which would take the error for its own.
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string OpenSslCipher::Pbkdf2HmacSha1(const std::string& password, const std::string& salt,
                                          int iterations, std::size_t length) {
  std::string key(length, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                              Length(key), Out(key))) {
    throw std::runtime_error("The key could not be derived");
  }
  return key;
}

std::string OpenSslCipher::EncryptAes(const std::string& key, const std::string& iv,
                                      const std::string& plain) {
  return RunAes(key, iv, plain, /*encrypt=*/true).value();
}

std::optional<std::string> OpenSslCipher::DecryptAes(const std::string& key, const std::string& iv,
                                                     const std::string& enciphered) {
  return RunAes(key, iv, enciphered, /*encrypt=*/false);
}

std::string OpenSslCipher::ToBase64(const std::string& bytes) {
  // OpenSSL writes a zero byte after the text, hence the 1: 5 bytes make 8 characters in a buffer
  // of 9, and the returned length of 8 cuts the extra one off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> OpenSslCipher::FromBase64(const std::string& text) {
  // OpenSSL lets blanks and misplaced fill pass, and counts the fill as bytes.
  const std::size_t digits = std::min(text.find_first_not_of(kBase64Alphabet), text.size());
  // "YQ==" splits into two digits and the fill "==". In "YQ=a" the rest is "=a", which is refused,
  // as a line break would be.
  const std::string fill = text.substr(digits);
  if (text.size() % 4 != 0 || !(fill.empty() || fill == "=" || fill == "==")) return std::nullopt;

  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Out(bytes), In(text), Length(text));
  // "YQ==" decodes to 3 bytes, of which the last two only stand for the fill, so "a" is left.
  bytes.resize(bytes.size() - fill.size());
  return bytes;
}

}  // namespace tarovin::platform
