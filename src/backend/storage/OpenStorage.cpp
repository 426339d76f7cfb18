/*
 * Picks the storage back end from the form of the target text and opens it; an empty target throws
 * StorageError whichever kind is asked for.
 */
#include "backend/storage/PgStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "backend/storage/Storage.h"

namespace backend {

StorageKind GuessStorageKind(const std::string& target) {
  if (target.starts_with("postgresql://") || target.starts_with("postgres://")) return StorageKind::Postgres;
  // key=value conninfo ("host=/tmp dbname=bk"); a file path holds no '=' before its first '/'.
  auto equals = target.find('=');
  // "host=/tmp dbname=bk" has "host" before its first '=', so it is PostgreSQL; "/data/a=b.db" has
  // "/data/a", with a slash, so it is a SQLite path.
  if (equals != std::string::npos && target.substr(0, equals).find('/') == std::string::npos)
    return StorageKind::Postgres;
  return StorageKind::Sqlite;
}

std::unique_ptr<Storage> OpenStorage(StorageKind kind, const std::string& target) {
  if (target.empty()) throw StorageError("no storage given (a SQLite file or a PostgreSQL conninfo)");
  if (kind == StorageKind::Postgres) return std::make_unique<PgStorage>(target);
  return std::make_unique<SqliteStorage>(target);
}

}  // namespace backend
