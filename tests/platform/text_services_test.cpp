/*
 * Holds the OpenSSL cipher to fixed answers and the utf8proc text functions to small samples, with
 * damaged input for both. Key, vector and plain text are all fixed, so the encrypted bytes can be
 * compared exactly. Bad input to the cipher must give an empty result, while the text functions
 * must carry on past bad bytes.
 */
#include <gtest/gtest.h>

#include "platform/native/openssl_cipher.h"
#include "platform/native/utf8proc_unicode.h"

namespace tarovin::platform {
namespace {

// Puts the low byte of each UTF-16 unit first on any machine: 0x00E3 becomes E3 00.
std::string LittleEndian(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += {char(unit & 255), char(unit >> 8)};
  return bytes;
}

TEST(Cipher, MatchesKnownAnswersAndRejectsDamage) {
  OpenSslCipher cipher;
  const std::string key =
      cipher.Pbkdf2HmacSha1("0F8FAD5B-D9CB-469F-A165-70867728950E",
                            LittleEndian(u"7C9E6679-7425-40DE-944B-E07FC1F90AE7"), 1000, 32);
  const std::string iv = key.substr(0, 16);

  const std::string name = cipher.EncryptAes(key, iv, LittleEndian(u"joão"));
  EXPECT_EQ(cipher.ToBase64(name), "y+oi+2PBKmQFOm/NluPmRw==");
  // Even an empty text encrypts to one whole block of 16 bytes, which is all padding.
  EXPECT_EQ(cipher.ToBase64(cipher.EncryptAes(key, iv, "")), "Qy+TkB8uKjtTKPVE3K1eAQ==");
  EXPECT_EQ(cipher.DecryptAes(key, iv, name), LittleEndian(u"joão"));
  // No bytes, 15 bytes that fill no block, and a whole block that does not decrypt to valid
  // padding.
  for (const std::string& damaged : {std::string(), name.substr(1), std::string(16, 'x')}) {
    EXPECT_FALSE(cipher.DecryptAes(key, iv, damaged));
  }
}

TEST(Cipher, Base64IsStrict) {
  OpenSslCipher cipher;
  // Lengths 0 to 4 cover every remainder of three, and so two, one or no padding signs.
  for (const char* bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"}) {
    EXPECT_EQ(cipher.FromBase64(cipher.ToBase64(bytes)), bytes);
  }
  for (const char* text : {"YQ", "Y===", "YQ==YQ==", "YQ=a", " YQ=", "YW-_", "===="}) {
    EXPECT_FALSE(cipher.FromBase64(text)) << text;
  }
}

TEST(Unicode, ChangesCaseAndDropsAccentsEvenAmongBadBytes) {
  const Utf8ProcUnicode unicode;
  EXPECT_EQ(unicode.ToUpper("maçã é 1"), "MAÇÃ É 1");
  EXPECT_EQ(unicode.ToLower("AVÔ"), "avô");
  EXPECT_EQ(unicode.WithoutAccents("Maçã, pe\u0301"), "Maca, pe");
  // The last byte opens a two-byte character that never ends; it too becomes one replacement
  // character.
  EXPECT_EQ(unicode.WithoutAccents("é\xff!\xc3"), "e\uFFFD!\uFFFD");
  EXPECT_EQ(unicode.WithoutAccents(""), "");
}

TEST(Unicode, FindsLettersOfAnyScriptAndNoneInNumbersSignsOrBadBytes) {
  const Utf8ProcUnicode unicode;
  for (const char* text : {"a", "3a", "ç", "\xffÉ", "Ω", "日"}) {
    EXPECT_TRUE(unicode.HasLetters(text)) << text;
  }
  // The sign × sits among the accented Latin letters in Unicode, so a plain range check would take
  // it for one.
  for (const char* text : {"", "3?", "×", "−", "+", "½", "🐒", "\xc3", "\xff\xfe"}) {
    EXPECT_FALSE(unicode.HasLetters(text)) << text;
  }
}

}  // namespace
}  // namespace tarovin::platform
