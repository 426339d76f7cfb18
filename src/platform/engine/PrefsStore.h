// The preferences store: int32, float and string values by key, held in memory and flushed
// to SQLite (WAL) by Save() in one transaction, so a crash never leaves a half-written flush.
#pragma once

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
  // Opens (or creates) the file. A corrupt or unreadable file is logged, moved aside as
  // "<file>.corrupt-<millis>" and the store starts empty.
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  bool HasKey(const std::string& key) const;
  // A key holding another type reads as the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every key changed or deleted since the last Save in one transaction; a no-op when
  // nothing changed. On failure nothing is written, the changes stay pending and false is returned.
  bool Save();
  // Keys changed or deleted since the last Save.
  size_t pendingChanges() const { return dirty_.size() + (deleteAll_ ? 1 : 0); }
  // Flushes that wrote something since the store was opened.
  uint64_t flushCount() const { return flushCount_; }
  // False when no file could be opened (values then live in memory only).
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct Entry {
    Value value;
    bool deleted = false;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry>;

  bool Open();
  bool Load();
  void Close();
  void MoveAside();
  Entry& Touch(const std::string& key);
  const Entry* Find(const std::string& key) const;
  bool Exec(const char* sql);
  void Rollback();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  Map values_;
  // Map nodes are stable, so the pending list points into the map.
  std::vector<Map::value_type*> dirty_;
  bool deleteAll_ = false;
  uint64_t flushCount_ = 0;
};

}  // namespace engine
