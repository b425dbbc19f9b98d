/*
 * Translates between the app's JSON and the server's types. The readers pass a parsed body through
 * Expect, Text and Count, which throw on a wrong shape, so a caller gets a filled record or an
 * exception. In the other direction, ClaimsOf builds the claims of a token, and the two activity
 * records extend one common base.
 */
#include "server/wire.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/refusal.h"

namespace tarovin::server {
namespace {

using nlohmann::json;

const json& Expect(const json& body, json::value_t expected) {
  // A parse that failed without an exception yields a value of type discarded, which is neither
  // object nor array and so ends here.
  if (body.type() != expected) throw kMalformedRequest;
  return body;
}

/// The app writes null for a text that it does not have.
std::string Text(const json& record, const char* key) {
  const auto member = record.find(key);
  if (member == record.end() || member->is_null()) return "";
  if (!member->is_string()) throw kMalformedRequest;
  return *member;
}

/// No number that the app sends is negative.
template <class Number = int>
Number Count(const json& record, const char* key) {
  const auto member = record.find(key);
  // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 2.0 are
  // refused. The limit is checked before get, which would cut the value: 2147483648 is refused for
  // a 32-bit int but passes as a 64-bit count.
  if (member == record.end() || !member->is_number_unsigned() ||
      member->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<Number>::max()}) {
    throw kMalformedRequest;
  }
  return member->get<Number>();
}

json ActivityRecord(const Activity& activity) {
  return {{"ActivityId", activity.Id()},
          {"ActivityNumber", activity.number},
          {"ActivityName", fmt::format("Atividade{:02}", activity.number)},
          {"NecessaryHits", activity.necessaryHits},
          {"Life", 0}};
}

}  // namespace

Credentials ReadCredentials(const json& body) {
  const json& record = Expect(body, json::value_t::object);
  return {Text(record, "Username"), Text(record, "Password"), Text(record, "Slug")};
}

PostedResult ReadResult(const json& body, const Account& sender) {
  const json& record = Expect(body, json::value_t::object);
  // The name comes from the sender's account, whatever the body says.
  return {.username = sender.username,
          .guideId = Count(record, "GuideId"),
          .activityId = Count(record, "ActivityId"),
          .hits = Count(record, "Hits"),
          .errors = Count(record, "Errors"),
          .totalTime = Count<std::int64_t>(record, "TotalTime"),
          .pausedTime = Count<std::int64_t>(record, "PausedTime")};
}

std::vector<PieceMove> ReadPieceMoves(const json& body) {
  std::vector<PieceMove> moves;
  for (const json& record : Expect(body, json::value_t::array)) {
    // In an element that is not an object, find returns end, so Count refuses it as well.
    moves.push_back({Count(record, "Piece"), Count(record, "Position")});
  }
  return moves;
}

json ClaimsOf(const Account& account) {
  json permissions = json::array();
  for (int right = 0; right < kRightCount; ++right) {
    // A right's number is its place in this list, so reordering the enum changes what a token
    // says.
    permissions.push_back(account.Has(static_cast<Right>(right)));
  }
  json claims = {{"sub", account.username},
                 {"Name", account.name},
                 {"Role", account.role == Role::Student ? "Student" : "Teacher"},
                 {"EducationSystemId", kEducationSystemId},
                 {"Permissions", permissions},
                 {"Idioms", json(account.languages).dump()}};
  if (account.role == Role::Student) {
    // A student needs at least one class, as front on an empty list is undefined.
    claims["SerieId"] = account.classes.front().year;
  } else {
    json classes = json::array();
    for (const SchoolClass& taught : account.classes) {
      classes.push_back({{"Id", taught.id}, {"Name", taught.name}, {"SerieId", taught.year}});
    }
    // Sent as a text that holds JSON, like "Idioms" above, and not as a nested array.
    claims["Classes"] = classes.dump();
  }
  return claims;
}

json ExploreRecord(const Activity& activity, int stars) {
  json record = ActivityRecord(activity);
  record["Star"] = stars;
  return record;
}

json GuideRecord(const Activity& activity, bool finished) {
  json record = ActivityRecord(activity);
  record["Finished"] = finished;
  return record;
}

}  // namespace tarovin::server
