#pragma once

#include <optional>
#include <string>

#include "core/wire_records.h"

// What keeps passwords and the token from being stored as they are. Cipher text is a string of
// bytes.
namespace tarovin {

/// AES-256-CBC over a text's UTF-16LE form. Key and IV come from PBKDF2, exactly as installed apps
/// derive them: a change here makes everything they stored unreadable.
struct LogHelper {
  /// A failure is logged and gives nothing here, and the empty text there.
  static std::optional<std::string> Encrypt(const std::string& dataToEncrypt,
                                            const std::string& password, const std::string& salt);
  static std::string Decrypt(const std::string& dataToDecrypt, const std::string& password,
                             const std::string& salt);
};

namespace NeltoVelko::Authentication {

/// The cipher under the configured pass phrase and salt.
struct AuthHelper {
  static std::optional<std::string> StringToHash(const std::string& input);
  static std::string HashToString(const std::string& output);
  static std::optional<std::string> DTOLogToHash(const DTOLog& input);
};

}  // namespace NeltoVelko::Authentication

using NeltoVelko::Authentication::AuthHelper;

/// Stores the setting `key` enciphered, as Base64.
void StoreSecret(const std::string& key, const std::string& text);
/// Empty when the setting is missing or damaged.
std::string ReadSecret(const std::string& key);

}  // namespace tarovin
