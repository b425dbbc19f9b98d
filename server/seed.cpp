/*
 * Builds the demo's fixed data from two files: the catalogue gives the activities, and the seed
 * gives schools, classes, accounts and the rules that fill the guides. Names and ids in the seed
 * are resolved while loading, so the finished `Seed` holds copies and enum values rather than
 * references to look up later. A missing field, a wrong type or an unknown name throws and stops
 * the load.
 */
#include "server/seed.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/files.h"

namespace tarovin::server {
namespace {

using nlohmann::json;

const std::map<std::string, Role> kRoles = {{"Student", Role::Student}, {"Teacher", Role::Teacher}};
const std::map<std::string, int> kLanguages = {{"ptbr", 1}, {"en", 2}};
const std::map<std::string, Right> kRights = {{"explore", Right::Explore},
                                              {"teacher", Right::TeacherGuides},
                                              {"book", Right::BookGuides},
                                              {"ondrel", Right::OndrelGuides},
                                              {"speech", Right::Speech}};

template <class Key, class Value>
const Value& LookUp(const std::map<Key, Value>& table, const json& key) {
  const auto found = table.find(key.get<Key>());
  // `dump` writes the key as JSON, so a string shows in quotes and a number without.
  if (found == table.end()) throw std::runtime_error("the seed names the unknown " + key.dump());
  return found->second;
}

Account ReadAccount(const json& entry, const std::map<int, SchoolClass>& classes) {
  Account account{.username = entry.at("username"),
                  .name = entry.at("name"),
                  .role = LookUp(kRoles, entry.at("role")),
                  .school = entry.at("school"),
                  .note = entry.value("note", "")};
  // The class table must be complete by now: an id that is not in it throws.
  for (const json& id : entry.at("classes")) account.classes.push_back(LookUp(classes, id));
  for (const json& name : entry.at("rights")) account.rights.insert(LookUp(kRights, name));
  for (const json& code : entry.at("languages")) {
    account.languages.push_back(LookUp(kLanguages, code));
  }
  if (account.classes.empty()) throw std::runtime_error(account.username + " has no class");
  return account;
}

/// A rule takes the activities that suit the guide's category and its own optional "area",
/// "family" and "callerCounts", passes over the first "skip" of them and stops after "count". A
/// guide's progress counts each run, so it holds no activity whose runs cannot earn a star: a bingo
/// whose caller counts nothing only in a guide for pupils, who play it on a card.
void Select(const json& rule, const std::vector<Activity>& catalogue, Guide& guide) {
  int skip = rule.value("skip", 0);
  int count = rule.value("count", std::numeric_limits<int>::max());
  for (const Activity& activity : catalogue) {
    const bool counts = activity.CallerCountsHits();
    // A field that the rule leaves out defaults to the activity's own value and so compares equal,
    // which makes it no restriction.
    const bool suits = (counts || guide.pupilsOnly) &&
                       rule.value("callerCounts", counts) == counts &&
                       activity.IsCollective() == (guide.category == Guide::kCollectiveCategory) &&
                       rule.value("area", activity.area) == activity.area &&
                       rule.value("family", activity.family) == activity.family;
    // The order of the conditions does the counting: an activity that does not suit uses up
    // neither number, and `count` drops only once the skipping is over. With skip 2 and count 3,
    // the third, fourth and fifth that suit are taken. Nothing looks for duplicates, so an
    // activity matched by two rules is in the guide twice.
    if (suits && skip-- <= 0 && count-- > 0) guide.activities.push_back(activity);
  }
}

Guide ReadGuide(const json& entry, const std::vector<Activity>& catalogue) {
  Guide guide{.id = entry.at("id"),
              .kind = LookUp(kRights, entry.at("kind")),
              .name = entry.at("name"),
              .category = entry.at("category"),
              .sequential = entry.at("sequential"),
              .pupilsOnly = entry.value("pupils", false),
              .classes = entry.value("classes", std::set<int>())};
  if (guide.id == Guide::kExploreId) {
    throw std::runtime_error(fmt::format("guide id {} belongs to the explore map", guide.id));
  }
  // Runs after the guide's own fields are set, since `Select` reads its category and `pupilsOnly`.
  // The rules append in the order of the file.
  for (const json& rule : entry.at("select")) Select(rule, catalogue, guide);
  return guide;
}

}  // namespace

Seed Seed::Load(const std::filesystem::path& seedPath, const std::filesystem::path& catalogue) {
  const json file = ReadJsonFile(seedPath);
  Seed seed{.activities = LoadCatalogue(catalogue)};

  std::map<int, SchoolClass> classes;
  for (const json& entry : file.at("classes")) {
    // If an id occurs twice, the later entry replaces the earlier.
    classes[entry.at("id")] = {entry.at("id"), entry.at("name"), entry.at("year")};
  }
  for (const json& entry : file.at("schools")) {
    seed.schools.push_back({entry.at("slug"), entry.at("name")});
  }
  for (const json& entry : file.at("accounts"))
    seed.accounts.push_back(ReadAccount(entry, classes));
  for (const json& entry : file.at("guides")) {
    Guide guide = ReadGuide(entry, seed.activities);
    // A guide whose rules match nothing is left out without an error.
    if (!guide.activities.empty()) seed.guides.push_back(std::move(guide));
  }
  return seed;
}

// Compares exactly, case included. The pointer leads into `accounts`, so it holds only while the
// seed lives and that vector is not changed.
const Account* Seed::FindAccount(std::string_view username) const {
  for (const Account& account : accounts) {
    if (account.username == username) return &account;
  }
  return nullptr;
}

// First means first in the seed file, so the order of accounts there decides which one is
// returned.
const Account& Seed::FirstAccount(Role role) const {
  for (const Account& account : accounts) {
    if (account.role == role) return account;
  }
  throw std::runtime_error("the seed needs at least one pupil and one teacher");
}

}  // namespace tarovin::server
