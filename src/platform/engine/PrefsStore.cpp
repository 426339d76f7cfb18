/*
 * Serves reads and writes from a map in memory, using SQLite to fill it at construction and to
 * write changes back on Save. The constructor opens, probes and loads in one attempt, repeats it
 * while the file is busy, replaces a corrupt file once, and otherwise falls back to memory with
 * db_ null. Setters mark map nodes dirty and list them in dirty_, whose pointers hold only while
 * the nodes live, so code that erases nodes must drop them there too. Destruction does not write
 * pending changes; Save must come first. Nothing here locks, so calls must not overlap between
 * threads.
 */
#include "platform/engine/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/PrefsFile.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing one would misread existing files.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Stored in the file's header by the write probe at every open.
constexpr const char* kProbeWrite = "PRAGMA user_version = 1";

}  // namespace

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool PrefsStore::Attempt::corrupt() const {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool PrefsStore::Attempt::busy() const {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

PrefsStore::PrefsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {
  const Attempt first = OpenWaiting();
  if (first.ok()) return;
  // A failed attempt can leave the connection and some statements open; they must be gone before
  // the file is renamed, and a null db_ is what marks the store as memory only.
  Close();
  values_.clear();  // a load that failed part way
  if (!first.corrupt()) {
    Refuse(first.what);
    return;
  }
  Debug::LogError("PrefsStore: cannot read " + file_.string() + " (" + first.what + "), starting empty");
  movedAside_ = PrefsFile::MoveAside(file_);
  if (movedAside_.empty()) {
    Refuse("it is corrupt and could not be moved aside");
    return;
  }
  // With the old file renamed, this attempt creates a new one. There is no third: a second failure
  // of whatever kind ends in memory only.
  const Attempt second = OpenWaiting();
  if (second.ok()) return;
  Close();
  Refuse(second.what);
}

PrefsStore::PrefsStore(Unavailable why) : busyTimeout_(0), problem_(std::move(why.reason)) {}

PrefsStore::~PrefsStore() { Close(); }

// Expects Close to have run, since isOpen and Save go by db_ alone.
void PrefsStore::Refuse(const std::string& reason) {
  values_.clear();
  dirty_.clear();
  problem_ = "cannot use " + file_.string() + ": " + reason;
  Debug::LogError("PrefsStore: " + problem_ + "; the file is left as it is, values are kept in memory only");
}

PrefsStore::Attempt PrefsStore::OpenWaiting() {
  // The busy timeout covers most waits; the few SQLite reports at once (a start racing another
  // start) are retried here until the same deadline.
  const auto deadline = std::chrono::steady_clock::now() + busyTimeout_;
  for (;;) {
    Attempt attempt = Open();
    // Tested after the attempt, so a timeout of zero still gives one try. A failed attempt is
    // returned without closing, which is left to the constructor.
    if (attempt.ok() || !attempt.busy() || std::chrono::steady_clock::now() >= deadline) return attempt;
    // Open overwrites db_ and the statement pointers, so they are released before the next round.
    Close();
    values_.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Call this before anything else uses the connection, as the message comes from its latest error.
// The code is passed on unchanged so that corrupt() and busy() can classify it.
PrefsStore::Attempt PrefsStore::Fail(const std::string& what, int rc) const {
  std::string reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  if (const int error = db_ ? sqlite3_system_errno(db_) : 0; error != 0)
    reason += " (" + std::string(std::strerror(error)) + ")";
  return Attempt{rc, std::move(reason)};
}

PrefsStore::Attempt PrefsStore::Run(const char* sql, std::string* firstColumn) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
  bool first = true;
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (firstColumn != nullptr && first) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      firstColumn->assign(text ? text : "");
    }
    first = false;
    // Puts the loop condition back in order after a row; the loop ends on SQLITE_DONE or on an
    // error.
    rc = SQLITE_OK;
  }
  Attempt result = rc == SQLITE_DONE || rc == SQLITE_OK ? Attempt{} : Fail(sql, rc);
  sqlite3_finalize(stmt);
  return result;
}

PrefsStore::Attempt PrefsStore::Open() {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file_, ec);
  // Checked before SQLite opens the file, because switching to WAL creates a "-wal" file of its
  // own.
  const bool unclean = existed && PrefsFile::LastCloseUnclean(file_);
  if (!existed) {
    if (const std::string error = PrefsFile::CreateOwnerOnly(file_); !error.empty()) {
      return Attempt{SQLITE_CANTOPEN, "cannot create the file: " + error};
    }
  }
  // Without SQLITE_OPEN_CREATE SQLite cannot make the file itself, so a new one has the mode set
  // by CreateOwnerOnly.
  if (const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); rc != SQLITE_OK) {
    return Fail("cannot open", rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
  // SQLite falls back to reading a file it may not write; every flush would then fail.
  if (sqlite3_db_readonly(db_, "main") == 1) return Attempt{SQLITE_READONLY, "this user may not write the file"};
  std::string journalMode;
  if (Attempt a = Run("PRAGMA journal_mode=WAL", &journalMode); !a.ok()) return a;
  if (journalMode != "wal")
    return Attempt{SQLITE_CANTOPEN, "cannot use write-ahead logging (mode " + journalMode + ")"};
  // NORMAL in WAL keeps every commit atomic; only the last ones may be lost on power loss.
  if (Attempt a = Run("PRAGMA synchronous=NORMAL"); !a.ok()) return a;
  if (unclean) {
    // A clean close leaves a checked file behind; after a crash the whole file is checked.
    std::string verdict;
    if (Attempt a = Run("PRAGMA integrity_check(1)", &verdict); !a.ok()) return a;
    if (verdict != "ok") return Attempt{SQLITE_CORRUPT, "integrity check: " + verdict};
  }
  // Must precede the prepares below, which fail if the table is missing. The value column has no
  // type, so integers, reals and text are kept as they were bound.
  if (Attempt a = Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
      !a.ok()) {
    return a;
  }
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"BEGIN IMMEDIATE", &begin_},
      {"COMMIT", &commit_},
      {"ROLLBACK", &rollback_},
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &upsert_},
      {"DELETE FROM prefs WHERE key = ?1", &remove_},
      {"DELETE FROM prefs", &clear_},
  };
  for (const auto& [sql, stmt] : statements) {
    if (const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr); rc != SQLITE_OK) {
      return Fail(sql, rc);
    }
  }
  if (Attempt a = ProbeWrite(); !a.ok()) return a;
  if (Attempt a = Load(); !a.ok()) return a;
  // Done last, when the journal files made by this connection can be restricted too.
  PrefsFile::KeepOwnerOnly(file_);
  return {};
}

PrefsStore::Attempt PrefsStore::ProbeWrite() {
  // A real commit: a file that cannot be written (read-only, full disk) is found at start,
  // not at the first flush.
  Attempt a = Step(begin_) ? Attempt{} : Fail("BEGIN IMMEDIATE", sqlite3_errcode(db_));
  if (a.ok()) a = Run(kProbeWrite);
  if (a.ok() && !Step(commit_)) a = Fail("COMMIT", sqlite3_errcode(db_));
  // Autocommit is 0 only while a transaction is open; SQLite may already have rolled back by
  // itself after some errors.
  if (!a.ok() && sqlite3_get_autocommit(db_) == 0) Step(rollback_);
  return a;
}

PrefsStore::Attempt PrefsStore::Load() {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    // Set before the body, so that each "continue" below goes on to the next row instead of ending
    // the loop.
    rc = SQLITE_OK;
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (key == nullptr) continue;
    const auto keySize = static_cast<size_t>(sqlite3_column_bytes(select, 0));
    Entry entry;
    switch (sqlite3_column_int(select, 1)) {
      case kInt: {
        const sqlite3_int64 stored = sqlite3_column_int64(select, 2);
        // A stored 3000000000 does not fit int32, so the key reads as absent while its row stays
        // in the file.
        if (stored < std::numeric_limits<int32_t>::min() || stored > std::numeric_limits<int32_t>::max()) {
          Debug::LogError(std::string("PrefsStore: ignored key ") + key + ", its int is out of range");
          continue;
        }
        entry.value = static_cast<int32_t>(stored);
        break;
      }
      case kFloat: {
        const double stored = sqlite3_column_double(select, 2);
        // Converting a finite double beyond the float range, such as 1e39, is undefined in C++.
        // Infinity converts properly and passes.
        if (std::isfinite(stored) && std::fabs(stored) > FLT_MAX) {
          Debug::LogError(std::string("PrefsStore: ignored key ") + key + ", its float is out of range");
          continue;
        }
        entry.value = static_cast<float>(stored);
        break;
      }
      // Takes any kind other than 0 and 1 as text, not just kString.
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        entry.value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
      }
    }
    values_.insert_or_assign(std::string(key, keySize), std::move(entry));
  }
  Attempt result = rc == SQLITE_DONE ? Attempt{} : Fail("reading the values", rc);
  sqlite3_finalize(select);
  return result;
}

// Leaves every pointer null, so it can run again, and before another Open. Statements go first,
// since sqlite3_close_v2 keeps a connection alive until its last statement is finalized.
void PrefsStore::Close() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &clear_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// For statements that return no rows. The reset makes the statement ready for reuse and ends its
// hold on the database; bound parameters stay until they are bound again.
bool PrefsStore::Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE;
}

const PrefsStore::Entry* PrefsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() || it->second.deleted ? nullptr : &it->second;
}

PrefsStore::Map::value_type& PrefsStore::Slot(const std::string& key) {
  auto it = values_.find(key);
  // A new slot reads as absent until a value is assigned.
  if (it == values_.end()) it = values_.emplace(key, Entry{.deleted = true}).first;
  return *it;
}

void PrefsStore::Assigned(Map::value_type& node) {
  node.second.deleted = false;
  // The flag keeps a node in dirty_ once: setting a key three times lists it once, and Save writes
  // the last value.
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

bool PrefsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

int32_t PrefsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  const Entry* e = Find(key);
  const auto* v = e ? std::get_if<int32_t>(&e->value) : nullptr;
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  const Entry* e = Find(key);
  const auto* v = e ? std::get_if<float>(&e->value) : nullptr;
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const Entry* e = Find(key);
  const auto* v = e ? std::get_if<std::string>(&e->value) : nullptr;
  return v ? *v : defaultValue;
}

void PrefsStore::SetInt(const std::string& key, int32_t value) {
  auto& node = Slot(key);
  const auto* held = std::get_if<int32_t>(&node.second.value);
  // A new slot already holds int 0, so without the deleted test SetInt(key, 0) on a missing key
  // would return here and store nothing.
  if (!node.second.deleted && held != nullptr && *held == value) return;
  node.second.value = value;
  Assigned(node);
}

void PrefsStore::SetFloat(const std::string& key, float value) {
  auto& node = Slot(key);
  const auto* held = std::get_if<float>(&node.second.value);
  // Bitwise, so -0 over 0 (or one NaN over another) is still written.
  if (!node.second.deleted && held != nullptr && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value))
    return;
  node.second.value = value;
  Assigned(node);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  auto& node = Slot(key);
  if (auto* held = std::get_if<std::string>(&node.second.value)) {
    if (!node.second.deleted && *held == value) return;
    held->assign(value);
  } else {
    node.second.value = value;
  }
  Assigned(node);
}

void PrefsStore::DeleteKey(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.deleted) return;
  // Assigned clears the deleted mark, so the mark is set after it. The node stays in the map until
  // Save has removed its row.
  Assigned(*it);
  it->second.deleted = true;
}

void PrefsStore::DeleteAll() {
  // Frees the nodes dirty_ points to, so both are emptied together. Keys set afterwards are listed
  // anew: DeleteAll and then one SetInt gives pendingChanges() of 2.
  values_.clear();
  dirty_.clear();
  deleteAll_ = true;
}

bool PrefsStore::Save() {
  if (dirty_.empty() && !deleteAll_) return true;
  if (db_ == nullptr) {
    ++failedFlushes_;
    Debug::LogError("PrefsStore: Save failed, no file in use: " + problem_);
    return false;
  }
  // The table is cleared before the pending entries are written, so keys set after DeleteAll
  // survive.
  bool ok = Step(begin_) && (!deleteAll_ || Step(clear_));
  for (size_t i = 0; ok && i < dirty_.size(); ++i) {
    const std::string& key = dirty_[i]->first;
    const Entry& entry = dirty_[i]->second;
    if (entry.deleted) {
      // SQLITE_STATIC means SQLite does not copy the bytes; the key must stay unchanged until Step
      // returns, which holds as the map is not touched in this loop.
      sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = Step(remove_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i32 = std::get_if<int32_t>(&entry.value)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int(upsert_, 3, *i32);
    } else if (const auto* f = std::get_if<float>(&entry.value)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      // Widening a finite float to double is exact, so Load gets the same value back.
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const auto& s = std::get<std::string>(entry.value);
      sqlite3_bind_int(upsert_, 2, kString);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = Step(upsert_);
  }
  ok = ok && Step(commit_);
  if (!ok) {
    // Copied before the rollback, which would replace the connection's message.
    const std::string reason = sqlite3_errmsg(db_);
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
    ++failedFlushes_;
    Debug::LogError("PrefsStore: Save failed, nothing written to " + file_.string() + ": " + reason);
    return false;
  }
  // Reached only after the commit, so a failed flush leaves flags and list intact for the next
  // Save.
  for (auto* node : dirty_) node->second.dirty = false;
  for (auto* node : dirty_) {
    // Erasing goes through an iterator because node->first lives in the node being freed. Erased
    // entries dangle in dirty_ until it is cleared below.
    if (node->second.deleted) values_.erase(values_.find(node->first));
  }
  dirty_.clear();
  deleteAll_ = false;
  ++flushCount_;
  return true;
}

}  // namespace engine
