/*
 * Implements the file, cipher and Unicode services by passing each call over the bridge and
 * waiting for its result. Nothing is kept on this side, so the objects hold no state. The wrapper
 * around an argument matters: `js::Bytes` arrives as a Uint8Array, a plain string as text. A null
 * from the other end becomes an empty optional where one is returned, and whatever JavaScript
 * throws comes out as std::runtime_error.
 */
#pragma once

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "platform/web/bridge.h"

namespace tarovin::platform {

/// Files in the browser's local storage.
class WebFiles final : public Files {
 public:
  // A null result gives nothing, which keeps a missing file apart from an empty one.
  std::optional<std::string> Read(const std::string& name) const override {
    return js::Call("files.read", name).OptionalString();
  }
  bool Write(const std::string& name, const std::string& bytes) override {
    // Contents go as bytes because they need not be valid UTF-8. They are lent for the length of
    // the call.
    return js::Call("files.write", name, js::Bytes{bytes}).Bool();
  }
  void Remove(const std::string& name) override { js::Call("files.remove", name); }
  std::string ReadBuiltIn(const std::string& name) const override {
    // Without an optional there is no way to report null: `String` would throw std::out_of_range.
    return js::Call("files.readBuiltIn", name).String();
  }
};

/// Ciphers from a JavaScript library: the browser's own only answer later, and only over https.
class WebCipher final : public Cipher {
 public:
  std::string Pbkdf2HmacSha1(const std::string& password, const std::string& salt, int iterations,
                             std::size_t length) override {
    // The iteration count and the length cross as doubles, which hold such whole numbers exactly.
    return js::Call("cipher.deriveKey", js::Bytes{password}, js::Bytes{salt}, iterations, length)
        .String();
  }
  std::string EncryptAes(const std::string& key, const std::string& iv,
                         const std::string& plain) override {
    return js::Call("cipher.encrypt", js::Bytes{key}, js::Bytes{iv}, js::Bytes{plain}).String();
  }
  // Callers have two failures to expect: an empty optional for null, and an exception for an error
  // thrown in JavaScript.
  std::optional<std::string> DecryptAes(const std::string& key, const std::string& iv,
                                        const std::string& enciphered) override {
    return js::Call("cipher.decrypt", js::Bytes{key}, js::Bytes{iv}, js::Bytes{enciphered})
        .OptionalString();
  }
  std::string ToBase64(const std::string& bytes) override {
    return js::Call("cipher.toBase64", js::Bytes{bytes}).String();
  }
  std::optional<std::string> FromBase64(const std::string& text) override {
    return js::Call("cipher.fromBase64", text).OptionalString();
  }
};

/// The browser's Unicode tables, which the player then need not carry.
class WebUnicode final : public Unicode {
 public:
  std::string ToUpper(const std::string& text) const override {
    return js::Call("unicode.toUpper", text).String();
  }
  std::string ToLower(const std::string& text) const override {
    return js::Call("unicode.toLower", text).String();
  }
  std::string WithoutAccents(const std::string& text) const override {
    return js::Call("unicode.withoutAccents", text).String();
  }
  bool HasLetters(const std::string& text) const override {
    return js::Call("unicode.hasLetters", text).Bool();
  }
};

}  // namespace tarovin::platform
