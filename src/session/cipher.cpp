/*
 * Enciphers texts under a key derived from a pass phrase and salt, and keeps secrets in the
 * settings that way. StoreSecret goes through AuthHelper and LogHelper to the platform's cipher
 * and stores the result as Base64; ReadSecret takes the same path backward. Both directions use
 * one shared record of the last derived keys.
 */
#include "session/cipher.h"

#include "core/configuration.h"
#include "engine/fault.h"
#include "engine/services.h"
#include "session/utf16.h"
#include "session/wire_json.h"

namespace tarovin {
namespace {

constexpr int kIterations = 1000;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

struct Keys {
  Keys(const std::string& password, const std::string& salt)
      : key(Platform().cipher.Pbkdf2HmacSha1(password, ToUtf16Le(salt), kIterations, kKeyBytes)),
        iv(key.substr(0, kBlockBytes)) {}

  // Must stay declared before iv, which is cut from its first 16 bytes: members are initialized in
  // the order of declaration.
  std::string key;
  std::string iv;
};

/// The keys last derived, and from what. Deriving takes a thousand rounds of hashing, long enough
/// to stall a frame, and the app derives from one pass phrase and salt all the time.
struct DerivedKeys {
  std::string password;
  std::string salt;
  std::optional<Keys> keys;
};

const Keys& KeysFor(const std::string& password, const std::string& salt) {
  DerivedKeys& derived = ClassState<DerivedKeys>();
  if (!derived.keys || derived.password != password || derived.salt != salt) {
    // If deriving throws, the record is left without keys and the next call derives again. The
    // password and salt are noted only after success, so they match the keys whenever there are
    // any.
    derived.keys.reset();
    derived.keys.emplace(password, salt);
    derived.password = password;
    derived.salt = salt;
  }
  // The reference points into the shared record, so it holds only until a call with another
  // password or salt replaces the keys.
  return *derived.keys;
}

}  // namespace

std::optional<std::string> LogHelper::Encrypt(const std::string& dataToEncrypt,
                                              const std::string& password,
                                              const std::string& salt) {
  try {
    const Keys& keys = KeysFor(password, salt);
    return Platform().cipher.EncryptAes(keys.key, keys.iv, ToUtf16Le(dataToEncrypt));
  } catch (const std::exception& failure) {
    LogInfo("Exception : {}", failure.what());
    return std::nullopt;
  }
}

std::string LogHelper::Decrypt(const std::string& dataToDecrypt, const std::string& password,
                               const std::string& salt) {
  try {
    const Keys& keys = KeysFor(password, salt);
    const auto plain = Platform().cipher.DecryptAes(keys.key, keys.iv, dataToDecrypt);
    // Thrown so that a refused cipher text ends like any other failure, in a log line and the
    // empty text. A caller cannot tell that from an enciphered empty text.
    if (!plain) throw Fault("the cipher text is damaged, or was made with another key");
    return FromUtf16Le(*plain);
  } catch (const std::exception& failure) {
    LogInfo("Exception : {}", failure.what());
    return "";
  }
}

std::optional<std::string> AuthHelper::StringToHash(const std::string& input) {
  const Configuration& configuration = Configuration::Current();
  return LogHelper::Encrypt(input, configuration.passPhrase, configuration.salt);
}

std::string AuthHelper::HashToString(const std::string& output) {
  const Configuration& configuration = Configuration::Current();
  return LogHelper::Decrypt(output, configuration.passPhrase, configuration.salt);
}

std::optional<std::string> AuthHelper::DTOLogToHash(const DTOLog& input) {
  // ToJson runs outside Encrypt's try block, so what it throws reaches the caller.
  return StringToHash(ToJson(input));
}

void StoreSecret(const std::string& key, const std::string& text) {
  const auto enciphered = AuthHelper::StringToHash(text);
  // If enciphering fails, the setting is deleted, so no older secret stays behind under the key.
  enciphered ? Settings().SetString(key, Platform().cipher.ToBase64(*enciphered))
             : Settings().Delete(key);
}

std::string ReadSecret(const std::string& key) {
  const auto enciphered = Platform().cipher.FromBase64(Settings().GetString(key));
  return enciphered && !enciphered->empty() ? AuthHelper::HashToString(*enciphered) : "";
}

}  // namespace tarovin
