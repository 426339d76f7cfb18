// One SQLite connection with its prepared statements kept for reuse. Every value goes in
// through a bound parameter.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement() { sqlite3_finalize(statement_); }

  // Binds in order, from parameter 1; resets the statement first.
  template <class... Values>
  SqliteStatement& Bind(const Values&... values) {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    int index = 0;
    (BindOne(++index, values), ...);
    return *this;
  }
  // True while there is a row; throws StorageError on failure.
  bool Step();
  // Runs to the end; gives the number of rows changed.
  int Run();
  // Steps once, hands the row (if any) to read, then resets.
  template <class Read>
  bool One(Read&& read) {
    bool row = Step();
    if (row) read(*this);
    Reset();
    return row;
  }

  // Ends the read early (releases the statement's read lock).
  void Reset() { sqlite3_reset(statement_); }

  int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const;
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

 private:
  void BindOne(int index, int64_t value);
  void BindOne(int index, int32_t value) { BindOne(index, static_cast<int64_t>(value)); }
  void BindOne(int index, std::string_view value);
  void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
  void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }

  sqlite3* db_;
  sqlite3_stmt* statement_;
};

class SqliteConnection {
 public:
  // Opens (creating) the file in WAL mode with foreign keys on and a busy wait.
  explicit SqliteConnection(const std::string& path);
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  // The statement for this text, prepared once per connection.
  SqliteStatement& Prepare(const std::string& sql);
  // Statements without parameters (schema, BEGIN, COMMIT).
  void Execute(const char* sql);

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection);
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  ~SqliteTransaction();
  void Commit();

 private:
  SqliteConnection& connection_;
  bool done_ = false;
};

}  // namespace backend
