#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tarovin::server {

/// One SQLite connection. Statements are literals and values are always bound; errors are thrown.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  struct Row {
    std::int64_t Long(int column) const { return std::get<std::int64_t>(values.at(column)); }
    int Int(int column) const { return static_cast<int>(Long(column)); }
    const std::string& Text(int column) const { return std::get<std::string>(values.at(column)); }

    std::vector<Value> values;
  };

  /// Opens or creates the file; ":memory:" is a database without one.
  explicit Database(const std::string& path);

  /// Runs one statement, with a value for each `?`, and gives the rows that it selects.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {}) const;

  /// Keeps all of the changes that `work` makes or, if it throws, none.
  template <class Work>
  void Transaction(Work work) const {
    Run("BEGIN");
    try {
      work();
      Run("COMMIT");
    } catch (...) {
      Run("ROLLBACK");
      throw;
    }
  }

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tarovin::server
