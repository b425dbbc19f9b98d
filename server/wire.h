#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "server/posted_result.h"
#include "server/seed.h"

namespace tarovin::server {

// The records that the app sends, read from the parsed body. Their readers throw
// `kMalformedRequest`, also for a body that did not parse.

struct Credentials {
  std::string username;
  std::string password;
  std::string school;  ///< Only the hub's login names one.
};

struct PieceMove {
  int piece = 0;
  int position = 0;
};

Credentials ReadCredentials(const nlohmann::json& body);
PostedResult ReadResult(const nlohmann::json& body, const Account& sender);
std::vector<PieceMove> ReadPieceMoves(const nlohmann::json& body);

// The records that more than one reply holds.

/// What the app reads from a token, and "sub", by which the server knows its owner.
nlohmann::json ClaimsOf(const Account& account);
/// An activity as the explore map lists it.
nlohmann::json ExploreRecord(const Activity& activity, int stars);
/// An activity as a guide lists it.
nlohmann::json GuideRecord(const Activity& activity, bool finished);

}  // namespace tarovin::server
