#include "platform/engine/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  if (Open() && Load()) return;
  Debug::LogError("PrefsStore: cannot read " + file_.string() + ", starting empty");
  Close();
  values_.clear();
  MoveAside();
  if (!Open()) {
    Debug::LogError("PrefsStore: cannot open " + file_.string() + "; values are kept in memory only");
    Close();
  }
}

PrefsStore::~PrefsStore() { Close(); }

bool PrefsStore::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Debug::LogError("PrefsStore: open failed: " + Message(db_));
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // NORMAL in WAL keeps every commit atomic; only the last ones may be lost on power loss.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) {
    return false;
  }
  const char* upsert = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  if (sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &clear_, nullptr) != SQLITE_OK) {
    Debug::LogError("PrefsStore: prepare failed: " + Message(db_));
    return false;
  }
  return true;
}

bool PrefsStore::Load() {
  sqlite3_stmt* check = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW;
  const auto* verdict = ok ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
  ok = verdict != nullptr && std::string_view(verdict) == "ok";
  sqlite3_finalize(check);
  if (!ok) {
    Debug::LogError("PrefsStore: integrity check failed: " + Message(db_));
    return false;
  }
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    Debug::LogError("PrefsStore: load failed: " + Message(db_));
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (key == nullptr) continue;
    Entry entry;
    switch (sqlite3_column_int(select, 1)) {
      case kInt: entry.value = static_cast<int32_t>(sqlite3_column_int64(select, 2)); break;
      case kFloat: entry.value = static_cast<float>(sqlite3_column_double(select, 2)); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        entry.value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
      }
    }
    values_.insert_or_assign(key, std::move(entry));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    Debug::LogError("PrefsStore: load failed: " + Message(db_));
    return false;
  }
  return true;
}

void PrefsStore::Close() {
  for (sqlite3_stmt** stmt : {&upsert_, &remove_, &clear_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PrefsStore::MoveAside() {
  using namespace std::chrono;
  const auto millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const std::string suffix = ".corrupt-" + std::to_string(millis);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const auto aside = file_.string() + suffix;
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    Debug::LogError("PrefsStore: cannot move " + file_.string() + " aside: " + ec.message());
    return;
  }
  Debug::LogError("PrefsStore: moved the unreadable file to " + aside);
  // The journal files belong to the bad file; a fresh database must not replay them.
  for (const char* journal : {"-wal", "-shm"}) {
    const std::filesystem::path side = file_.string() + journal;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, aside + journal, ec);
  }
}

bool PrefsStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Debug::LogError(std::string("PrefsStore: ") + sql + " failed: " + (error ? error : Message(db_)));
  sqlite3_free(error);
  return false;
}

const PrefsStore::Entry* PrefsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() || it->second.deleted ? nullptr : &it->second;
}

PrefsStore::Entry& PrefsStore::Touch(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(key, Entry{}).first;
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&*it);
  }
  it->second.deleted = false;
  return it->second;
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

void PrefsStore::SetInt(const std::string& key, int32_t value) { Touch(key).value = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { Touch(key).value = value; }

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  Entry& e = Touch(key);
  if (auto* s = std::get_if<std::string>(&e.value)) {
    s->assign(value);
  } else {
    e.value = value;
  }
}

void PrefsStore::DeleteKey(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.deleted) return;
  Touch(key).deleted = true;
}

void PrefsStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  deleteAll_ = true;
}

void PrefsStore::Rollback() {
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PrefsStore::Save() {
  if (dirty_.empty() && !deleteAll_) return true;
  if (db_ == nullptr) {
    Debug::LogError("PrefsStore: Save failed: no open file");
    return false;
  }
  if (!Exec("BEGIN IMMEDIATE")) return false;
  auto step = [this](sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  };
  bool ok = !deleteAll_ || step(clear_);
  for (size_t i = 0; ok && i < dirty_.size(); ++i) {
    const std::string& key = dirty_[i]->first;
    const Entry& entry = dirty_[i]->second;
    if (entry.deleted) {
      sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = step(remove_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i32 = std::get_if<int32_t>(&entry.value)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int64(upsert_, 3, *i32);
    } else if (const auto* f = std::get_if<float>(&entry.value)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const auto& s = std::get<std::string>(entry.value);
      sqlite3_bind_int(upsert_, 2, kString);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = step(upsert_);
  }
  if (!ok || !Exec("COMMIT")) {
    Debug::LogError("PrefsStore: Save failed, nothing written: " + Message(db_));
    Rollback();
    return false;
  }
  for (auto* node : dirty_) node->second.dirty = false;
  for (auto* node : dirty_) {
    if (node->second.deleted) values_.erase(values_.find(node->first));
  }
  dirty_.clear();
  deleteAll_ = false;
  ++flushCount_;
  return true;
}

}  // namespace engine
