/*
 * Turns a token's middle part into Claims and keeps the token itself in the settings. ReadClaims
 * decodes that part, parses it as a record, and then parses the languages and classes once more,
 * because the record carries them as texts that are JSON themselves. StoredToken holds on to the
 * last deciphered token and deciphers again only when the stored text or one of the two keys
 * differs, so storing a new token needs no call to reset it.
 */
#include "session/token.h"

#include "core/configuration.h"
#include "engine/fault.h"
#include "engine/services.h"
#include "engine/strings.h"
#include "session/cipher.h"
#include "session/wire_json.h"

namespace tarovin {
namespace {

constexpr const char* kTokenKey = "UserToken";

/// The token as last read, with the stored text and the keys that it was read with. Every request
/// to the backend reads the token, and deciphering it anew costs a phone a good part of a frame.
struct ReadToken {
  std::string stored;
  std::string passPhrase;
  std::string salt;
  std::string token;
};

std::optional<DTOUserPermissions> ReadPermissions(const std::vector<bool>& flags,
                                                  TokenSource source) {
  const bool withSpeech = source == TokenSource::Login;
  // A login needs five flags and a page four. For a page `withSpeech` is false, so flags[4] is not
  // touched.
  if (Count(flags) < (withSpeech ? 5 : 4)) return std::nullopt;
  return DTOUserPermissions{flags[0], flags[1], flags[2], flags[3], withSpeech && flags[4]};
}

std::optional<std::vector<DTOClass>> ReadClasses(const std::string& json, TokenSource source) {
  // An empty text means no classes only for a page. From a login it goes to the parser as it is,
  // fails there, and makes ReadClaims give nothing.
  const bool none = json == "null" || (json.empty() && source == TokenSource::Page);
  return FromJson<std::vector<DTOClass>>(none ? "[]" : json);
}

}  // namespace

std::optional<std::string> DecodeBase64UrlText(std::string text) {
  // Pads to a multiple of four: 6 characters give 18 % 4 = 2 signs, 7 give 1 and 8 give none.
  text.append(3 * text.size() % 4, '=');
  return Platform().cipher.FromBase64(Replace(Replace(std::move(text), "_", "/"), "-", "+"));
}

std::string MiddlePart(const std::string& token) {
  const auto parts = Split(token, '.');
  return parts.size() < 2 ? "" : DecodeBase64UrlText(parts[1]).value_or("");
}

std::optional<Claims> ReadClaims(const std::string& token, TokenSource source) {
  const auto record = FromJson<DTOLoginResponse>(MiddlePart(token));
  if (!record || !record->Role) return std::nullopt;

  const bool pupil = ToLower(*record->Role) == "student";
  const auto permissions = ReadPermissions(record->Permissions, source);
  const auto languages = FromJson<std::vector<int>>(record->Idioms);
  // A pupil's classes are not parsed, so an unreadable text there does not cost the pupil the
  // other claims.
  const auto classes = ReadClasses(pupil ? "[]" : record->Classes, source);
  if (!permissions || !languages || !classes) return std::nullopt;
  return Claims{pupil ? GameType::Student : GameType::Teacher, *permissions, *languages,
                record->SerieId, *classes};
}

void AdoptToken(const std::string& token, const Claims& claims) {
  // Must come before the question to IsStudent below, which decides whether the year is stored.
  Director().SwapGameType(claims.gameType);
  StoreToken(token);
  if (Director().IsStudent()) Settings().SetInt("SerieId", claims.serieId);
}

std::string StoredToken() {
  const Configuration& configuration = Configuration::Current();
  ReadToken& last = ClassState<ReadToken>();
  std::string stored = Settings().GetString(kTokenKey);
  if (stored != last.stored || configuration.passPhrase != last.passPhrase ||
      configuration.salt != last.salt) {
    last = {std::move(stored), configuration.passPhrase, configuration.salt, ReadSecret(kTokenKey)};
  }
  return last.token;
}

void StoreToken(const std::string& token) { StoreSecret(kTokenKey, token); }

void DeleteToken() { Settings().Delete(kTokenKey); }

}  // namespace tarovin
