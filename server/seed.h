#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/catalogue.h"

namespace tarovin::server {

/// Every school of the demo belongs to this one school system.
inline constexpr int kEducationSystemId = 1;

enum class Role { Student, Teacher };

/// In the order of a token's permission flags.
enum class Right { Explore, TeacherGuides, BookGuides, OndrelGuides, Speech };
inline constexpr int kRightCount = 5;

struct School {
  std::string slug;
  std::string name;
};

struct SchoolClass {
  int id = 0;
  std::string name;
  int year = 0;
};

struct Account {
  bool Has(Right right) const { return rights.contains(right); }

  std::string username;
  std::string name;
  Role role = Role::Student;
  std::string school;                ///< Its slug.
  std::vector<SchoolClass> classes;  ///< Never empty; a pupil has one.
  std::set<Right> rights;
  std::vector<int> languages;  ///< 1 is Brazilian Portuguese, 2 English.
  std::string note;            ///< What this account is good for showing.
};

struct Guide {
  /// Runs on the explore map are reported under this id, which no guide may have.
  static constexpr int kExploreId = 1;
  static constexpr int kCollectiveCategory = 2;

  bool IsFor(int classId) const { return classes.empty() || classes.contains(classId); }

  int id = 0;
  Right kind = Right::TeacherGuides;  ///< A kind of guide is known by the right that opens it.
  std::string name;
  int category = 0;
  bool sequential = false;
  /// Only pupils see it. A pupil opens a bingo of a collective guide on a card, whose marks count,
  /// so such a guide may hold the bingos whose callers count nothing.
  bool pupilsOnly = false;
  std::set<int> classes;  ///< Empty: every class.
  std::vector<Activity> activities;
};

/// The demo's fixed data: who can log in and what there is to play.
struct Seed {
  /// Fills each guide from the catalogue by its selection rules, and drops those that stay empty.
  static Seed Load(const std::filesystem::path& seedPath, const std::filesystem::path& catalogue);

  /// Null when there is none.
  const Account* FindAccount(std::string_view username) const;
  /// Throws when there is none.
  const Account& FirstAccount(Role role) const;

  std::vector<School> schools;
  std::vector<Account> accounts;
  std::vector<Activity> activities;
  std::vector<Guide> guides;
};

}  // namespace tarovin::server
