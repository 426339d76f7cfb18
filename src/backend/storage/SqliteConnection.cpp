/*
 * Wraps the SQLite C API so that failures become StorageError and statements are compiled once per
 * connection. A caller prepares a statement, binds values, then steps it through Step, Run or One;
 * the connection owns the statement throughout. SqliteTransaction brackets several such statements
 * and undoes them unless Commit succeeded.
 */
#include "backend/storage/SqliteConnection.h"

#include "backend/storage/Storage.h"

namespace backend {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw StorageError(std::string("sqlite: ") + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

// The message is copied before the reset, because later SQLite calls may overwrite the
// connection's error text.
bool SqliteStatement::Step() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // A failed step leaves the statement to be reset before its next use.
  std::string message = sqlite3_errmsg(db_);
  sqlite3_reset(statement_);
  throw StorageError("sqlite: step: " + message);
}

// The count belongs to the connection's latest INSERT, UPDATE or DELETE, so it means nothing after
// a SELECT.
int SqliteStatement::Run() {
  while (Step()) {}
  return sqlite3_changes(db_);
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  // Taking the length from SQLite keeps text with embedded zero bytes whole.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

void SqliteStatement::BindOne(int index, int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(db_, "bind");
}

void SqliteStatement::BindOne(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may die before Step.
  if (sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    Fail(db_, "bind");
}

SqliteConnection::SqliteConnection(const std::string& path) {
  // NOMUTEX drops SQLite's own locking: two threads must not use one connection at the same time.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // A failed open can still leave a handle that has to be closed; closing null does nothing.
    sqlite3_close(db_);
    throw StorageError("sqlite: open " + path + ": " + message);
  }
  sqlite3_busy_timeout(db_, 10000);
  sqlite3_extended_result_codes(db_, 1);
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  Execute("PRAGMA foreign_keys=ON");
}

SqliteConnection::~SqliteConnection() {
  // Statements must be finalized first, or sqlite3_close refuses with SQLITE_BUSY.
  statements_.clear();
  sqlite3_close(db_);
}

// The same text gives the same statement, so binding it again ends a read still running on it. The
// reference stays valid while the map grows, as the statement lives behind a unique_ptr.
SqliteStatement& SqliteConnection::Prepare(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return *found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail(db_, "prepare");
  auto& slot = statements_[sql];
  slot = std::make_unique<SqliteStatement>(db_, statement);
  return *slot;
}

void SqliteConnection::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw StorageError(std::string("sqlite: ") + message);
  }
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  // IMMEDIATE takes the write lock now rather than at the first write.
  connection_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (!done_) {
    try {
      connection_.Execute("ROLLBACK");
    } catch (const StorageError&) {
      // Nothing more to undo: SQLite rolled back by itself.
    }
  }
}

void SqliteTransaction::Commit() {
  connection_.Execute("COMMIT");
  // Set only after COMMIT worked; if it throws, the destructor still rolls back.
  done_ = true;
}

}  // namespace backend
