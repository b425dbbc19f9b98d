/*
 * Runs SQL on one SQLite connection and copies the selected rows into plain values. `Run`
 * prepares, binds, steps and finalizes within a single call, so no statement outlives it. Each
 * SQLite code that matters goes through `Check`, which turns errors into exceptions.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tarovin::server {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // `SQLITE_STATIC` makes SQLite keep the pointer without copying, so the text must live until
    // the statement is done. The parameters of `Run` do.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  // Whatever is not text is read as an integer, so NULL gives 0.
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
    return sqlite3_column_int64(statement, column);
  }
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

}  // namespace

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path.c_str(), &connection);
  // Stored before the check, because a failed open can still leave a handle, which holds the error
  // message and must be closed.
  connection_.reset(connection);
  Check(code);
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<Value> parameters) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement even when a later `Check` throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  // SQLite numbers its parameters from 1, hence the increment before use.
  for (const Value& value : parameters) Check(Bind(statement, ++index, value));

  std::vector<Row> rows;
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.values.push_back(Column(statement, column));
    }
  }
  Check(code);
  return rows;
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace tarovin::server
