/*
 * Keeps the server's records in an SQLite database and turns its rows into the program's types.
 * The constructor opens the database and creates the tables, so the other methods can count on
 * them. Results are only ever added, one row for each run, and the star queries read them anew on
 * each call. Passwords and jigsaw pieces have keys, so a new value replaces the old one.
 */
#include "server/store.h"

#include "server/files.h"

namespace tarovin::server {
namespace {

// The inserts below name no columns and so depend on this column order. A table that exists
// already is left alone, so a column added here would not reach an older database.
constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS passwords (
         username TEXT PRIMARY KEY, salt TEXT, rounds INTEGER, hash TEXT))",
    R"(CREATE TABLE IF NOT EXISTS results (
         id INTEGER PRIMARY KEY, username TEXT, guide INTEGER, activity INTEGER, hits INTEGER,
         errors INTEGER, total_time INTEGER, paused_time INTEGER, area INTEGER, stars INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS pieces (
         username TEXT, area INTEGER, piece INTEGER, position INTEGER,
         PRIMARY KEY (username, area, piece)))",
};

/// SQLite gives its journal the rights of the database, which is so made private before it opens.
std::string PrivateDatabase(const std::filesystem::path& dataDir) {
  // SQLite's name for a database in memory, which is gone once it is closed.
  if (dataDir.empty()) return ":memory:";
  MakePrivateFolder(dataDir);
  const auto path = dataDir / "demo.sqlite";
  MakePrivateFile(path);
  return path.string();
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir) : database_(PrivateDatabase(dataDir)) {
  for (const char* table : kSchema) database_.Run(table);
}

void Store::SetPassword(const std::string& username, const PasswordHash& password) {
  database_.Run("REPLACE INTO passwords VALUES (?, ?, ?, ?)",
                {username, password.salt, password.rounds, password.hash});
}

std::optional<PasswordHash> Store::PasswordOf(const std::string& username) const {
  const auto rows =
      database_.Run("SELECT salt, rounds, hash FROM passwords WHERE username = ?", {username});
  if (rows.empty()) return std::nullopt;
  // The numbers count the columns of the SELECT, not those of the table.
  return PasswordHash{rows[0].Text(0), rows[0].Int(1), rows[0].Text(2)};
}

void Store::AddResult(const PostedResult& result, int area, int stars) {
  // The NULL lets SQLite choose the id, normally one above the largest in the table, and Results
  // sorts by it.
  database_.Run("INSERT INTO results VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {result.username, result.guideId, result.activityId, result.hits, result.errors,
                 result.totalTime, result.pausedTime, area, stars});
}

std::vector<PostedResult> Store::Results() const {
  std::vector<PostedResult> results;
  for (const auto& row :
       database_.Run("SELECT username, guide, activity, hits, errors, total_time, paused_time "
                     "FROM results ORDER BY id")) {
    results.push_back(
        {row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Long(5), row.Long(6)});
  }
  return results;
}

std::map<int, int> Store::BestStars(const std::string& username, int guideId) const {
  std::map<int, int> stars;
  // Runs with 1, 3 and 2 stars in one activity give 3; an activity without a run is missing from
  // the map.
  for (const auto& row : database_.Run("SELECT activity, MAX(stars) FROM results "
                                       "WHERE username = ? AND guide = ? GROUP BY activity",
                                       {username, guideId})) {
    stars[row.Int(0)] = row.Int(1);
  }
  return stars;
}

std::vector<int> Store::StarsOfRuns(const std::string& username, int guideId, int area) const {
  std::vector<int> stars;
  for (const auto& row :
       database_.Run("SELECT stars FROM results WHERE username = ? AND guide = ? AND area = ?",
                     {username, guideId, area})) {
    stars.push_back(row.Int(0));
  }
  return stars;
}

void Store::SetLayout(const std::string& username, int area, const Jigsaw::Layout& layout) {
  // One transaction, so that a failure midway does not leave a mix of two layouts.
  database_.Transaction([&] {
    for (int piece = 1; piece <= Jigsaw::kPieces; ++piece) {
      // Pieces count from 1 and the layout from 0: piece 1 is at layout[0].
      database_.Run("REPLACE INTO pieces VALUES (?, ?, ?, ?)",
                    {username, area, piece, layout[piece - 1]});
    }
  });
}

Jigsaw::Layout Store::LayoutOf(const std::string& username, int area) const {
  Jigsaw::Layout layout{};
  for (const auto& row :
       database_.Run("SELECT piece, position FROM pieces WHERE username = ? AND area = ?",
                     {username, area})) {
    // A piece without a row keeps its initial value, and at throws for a piece number outside the
    // layout.
    layout.at(row.Int(0) - 1) = row.Int(1);
  }
  return layout;
}

}  // namespace tarovin::server
