// The preferences store: int32, float and string values by key, held in memory and flushed
// to SQLite (WAL) by Save() in one transaction, so a crash never leaves a half-written flush.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
 public:
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};
  // A store that must not use any file; `reason` says why.
  struct Unavailable {
    std::string reason;
  };

  // Opens (or creates, readable by its owner only) the file and checks that it can be written.
  // Another process holding it is waited for up to `busyTimeout`. Only a file SQLite reports
  // as not a database or corrupt is moved aside as "<file>.corrupt-<millis>" (the store then
  // starts empty). Any other failure leaves the file as it is: it is logged with the file and
  // the reason, and the store keeps values in memory only (isOpen() false, problem() says why).
  explicit PrefsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
  // A store in memory only, refused for the reason given.
  explicit PrefsStore(Unavailable why);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  bool HasKey(const std::string& key) const;
  // A key holding another type reads as the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // Setting the value a key already holds changes nothing and writes nothing.
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every key changed or deleted since the last Save in one transaction; a no-op when
  // nothing changed. On failure it is logged, nothing is written, the changes stay pending,
  // failedFlushes() grows and false is returned.
  bool Save();
  // Keys changed or deleted since the last Save.
  size_t pendingChanges() const { return dirty_.size() + (deleteAll_ ? 1 : 0); }
  // Flushes that wrote something since the store was opened.
  uint64_t flushCount() const { return flushCount_; }
  // Flushes that failed since the store was opened.
  uint64_t failedFlushes() const { return failedFlushes_; }
  // False when the file is not in use (values then live in memory only); problem() says why.
  bool isOpen() const { return db_ != nullptr; }
  const std::string& problem() const { return problem_; }
  // Where a corrupt file was moved when the store opened; empty when none was.
  const std::filesystem::path& movedAside() const { return movedAside_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct Entry {
    Value value;
    bool deleted = false;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry>;
  // The result of one attempt to open: an SQLite result code and what failed.
  struct Attempt {
    int rc = 0;
    std::string what;
    bool ok() const { return rc == 0; }
    bool corrupt() const;
    bool busy() const;
  };

  Attempt Open();
  Attempt OpenWaiting();
  Attempt Load();
  Attempt ProbeWrite();
  Attempt Fail(const std::string& what, int rc) const;
  Attempt Run(const char* sql, std::string* firstColumn = nullptr);
  void Close();
  void Refuse(const std::string& reason);
  // The key's node, created as absent when missing.
  Map::value_type& Slot(const std::string& key);
  // Marks a node given a value (or a deletion) as pending.
  void Assigned(Map::value_type& node);
  const Entry* Find(const std::string& key) const;
  bool Step(sqlite3_stmt* stmt);

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  std::string problem_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  // Prepared once for the store's life.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  Map values_;
  // Map nodes are stable, so the pending list points into the map.
  std::vector<Map::value_type*> dirty_;
  bool deleteAll_ = false;
  uint64_t flushCount_ = 0;
  uint64_t failedFlushes_ = 0;
};

}  // namespace engine
