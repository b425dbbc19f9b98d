#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/director.h"
#include "core/wire_records.h"

// The bearer token: what it says about its user, and where it is kept.
namespace tarovin {

/// Nothing for a text that is not Base64url.
std::optional<std::string> DecodeBase64UrlText(std::string text);

/// The decoded second of the parts that dots separate; empty when there is no such thing.
std::string MiddlePart(const std::string& token);

struct Claims {
  GameType gameType = GameType::Teacher;
  DTOUserPermissions permissions;
  std::vector<int> languages;
  int serieId = 0;                ///< A pupil's school year.
  std::vector<DTOClass> classes;  ///< A teacher's.
};

enum class TokenSource {
  Login,
  /// The address of the pupil's page, whose tokens never permit speech and may lack the classes.
  Page,
};

/// Reads all the claims and changes nothing. Gives nothing when one is missing or unreadable.
std::optional<Claims> ReadClaims(const std::string& token, TokenSource source = TokenSource::Login);

/// Makes the token's user the app's: sets the game type, and stores the token and a pupil's year.
void AdoptToken(const std::string& token, const Claims& claims);

/// The setting "UserToken", which is stored enciphered. Empty when there is none.
std::string StoredToken();
void StoreToken(const std::string& token);
void DeleteToken();

}  // namespace tarovin
