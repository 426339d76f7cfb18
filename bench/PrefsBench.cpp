// Cost of a preferences flush, beside a raw sqlite3 transaction doing the same writes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocCounter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PrefsStore.h"

namespace {

// Times saving, flushing and opening a preferences store, and sets the flush and the open beside
// the same work in plain sqlite3. Each benchmark fills a database in its own BenchDir before its
// timed loop. The flush pair shares key names, store size and stride, and both open benchmarks
// read a file written by PrefsStore, so a change to one side of a pair must be made to the other
// for the figures to stay comparable.
constexpr int kStoreKeys = 10'000;

// A fresh folder for one benchmark, removed afterwards.
class BenchDir {
 public:
  // The name and process id keep benchmarks and parallel runs apart. The folder is emptied first,
  // since an earlier process with the same id may have left one behind.
  explicit BenchDir(const char* name)
      : path_(std::filesystem::temp_directory_path() / (std::string("bk-") + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other is still using it.
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("key_" + std::to_string(i));
  return keys;
}

// Every key of the store changed, then one Save, per iteration.
void BM_Prefs_Save(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  BenchDir dir("prefs-save");
  // Declared after dir, so the store is destroyed before its folder is removed.
  engine::PrefsStore store(dir.file());
  const auto keys = Keys(static_cast<int>(state.range(0)));
  int32_t generation = 0;
  for (const auto& key : keys) store.SetInt(key, generation);
  if (!store.Save()) state.SkipWithError("Save failed");

  bench::AllocScope allocs;
  for (auto _ : state) {
    // A new number each round, so every SetInt brings a value that differs from the saved one.
    ++generation;
    for (const auto& key : keys) store.SetInt(key, generation);
    if (!store.Save()) state.SkipWithError("Save failed");
  }
  allocs.Report(state);
}
BENCHMARK(BM_Prefs_Save)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One flush after changing N keys (spread over the store) of a 10,000-key store.
// Only the flush is timed; the changes are made with the timer paused.
void BM_Prefs_Flush(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  BenchDir dir("prefs-flush");
  engine::PrefsStore store(dir.file());
  const auto keys = Keys(kStoreKeys);
  for (const auto& key : keys) store.SetInt(key, 0);
  if (!store.Save()) state.SkipWithError("Save failed");

  const auto changed = static_cast<size_t>(state.range(0));
  // 10 changes give a stride of 1000 (keys 0, 1000 up to 9000), 1000 changes a stride of 10. The
  // argument must lie between 1 and the number of keys: 0 would divide by zero, and more would
  // make the stride 0 and hit key 0 each time.
  const size_t stride = keys.size() / changed;
  int32_t generation = 0;
  bench::AllocScope allocs;
  for (auto _ : state) {
    state.PauseTiming();
    ++generation;
    for (size_t i = 0; i < changed; ++i) store.SetInt(keys[i * stride], generation);
    state.ResumeTiming();
    if (!store.Save()) state.SkipWithError("Save failed");
  }
  allocs.Report(state);
}
BENCHMARK(BM_Prefs_Flush)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: the same table, pragmas and upserts straight through sqlite3, with every
// statement prepared once.
class RawStore {
 public:
  explicit RawStore(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // The table has to exist before the upsert is prepared, because sqlite resolves table names
    // while preparing.
    sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    Prepare("BEGIN IMMEDIATE", &begin_);
    Prepare("COMMIT", &commit_);
    // Inserts a new key and overwrites an existing one, so the same statement serves the first
    // fill and the timed writes.
    Prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        &upsert_);
  }
  ~RawStore() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones. Finalizing a null statement does nothing.
    for (sqlite3_stmt* stmt : {begin_, commit_, upsert_}) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }
  RawStore(const RawStore&) = delete;
  RawStore& operator=(const RawStore&) = delete;

  // Writes every stride-th key in one transaction. The last index, (count - 1) * stride, must be
  // below keys.size(). The first failed upsert ends the loop.
  bool Write(const std::vector<std::string>& keys, size_t count, size_t stride, int32_t value) {
    bool ok = Step(begin_);
    for (size_t i = 0; ok && i < count; ++i) {
      const std::string& key = keys[i * stride];
      // SQLITE_STATIC makes sqlite read the key in place without copying, so the string must stay
      // unchanged until the step below. It lives in the caller's vector.
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, 0);
      sqlite3_bind_int64(upsert_, 3, value);
      ok = Step(upsert_);
    }
    // The commit stands first so that it runs even after a failed upsert and no transaction stays
    // open; the result is still false then.
    return Step(commit_) && ok;
  }

 private:
  void Prepare(const char* sql, sqlite3_stmt** stmt) {
    // The flag tells sqlite that the statement will be kept and reused many times.
    sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
  }
  static bool Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // Resetting makes the statement ready for its next run. The result is taken before it, and
    // only SQLITE_DONE counts as success, as none of these statements returns rows.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

void BM_Prefs_RawSqlite(benchmark::State& state) {
  BenchDir dir("prefs-raw");
  RawStore raw(dir.file());
  const auto keys = Keys(kStoreKeys);
  if (!raw.Write(keys, keys.size(), 1, 0)) state.SkipWithError("write failed");

  const auto changed = static_cast<size_t>(state.range(0));
  const size_t stride = keys.size() / changed;
  int32_t generation = 0;
  bench::AllocScope allocs;
  for (auto _ : state) {
    // Pauses as BM_Prefs_Flush does, so both loops carry the same cost of pausing and resuming.
    state.PauseTiming();
    ++generation;
    state.ResumeTiming();
    if (!raw.Write(keys, changed, stride, generation)) state.SkipWithError("write failed");
  }
  allocs.Report(state);
}
BENCHMARK(BM_Prefs_RawSqlite)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Opening a cleanly closed 10,000-key store (closing it is not timed), against opening it raw
// and reading every row.
void BM_Prefs_Open(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  BenchDir dir("prefs-open");
  {
    // The inner block closes the store before the first timed open.
    engine::PrefsStore store(dir.file());
    for (const auto& key : Keys(static_cast<int>(state.range(0)))) store.SetString(key, "value of " + key);
    if (!store.Save()) state.SkipWithError("Save failed");
  }
  for (auto _ : state) {
    auto store = std::make_unique<engine::PrefsStore>(dir.file());
    benchmark::DoNotOptimize(store->HasKey("key_0"));
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Prefs_Open)->Arg(kStoreKeys)->Unit(benchmark::kMillisecond);

void BM_Prefs_RawOpen(benchmark::State& state) {
  BenchDir dir("prefs-raw-open");
  {
    // Filled through PrefsStore, so the query below depends on the table and column names that the
    // store uses.
    engine::PrefsStore store(dir.file());
    for (const auto& key : Keys(static_cast<int>(state.range(0)))) store.SetString(key, "value of " + key);
    if (!store.Save()) state.SkipWithError("Save failed");
  }
  for (auto _ : state) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error and not a new, empty database.
    sqlite3_open_v2(dir.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    std::unordered_map<std::string, std::string> values;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
      // The column pointers hold only until the next step, so the map's strings copy the text.
      // Neither may be null here; the fill above stores a string for every key.
      values.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                     reinterpret_cast<const char*>(sqlite3_column_text(select, 2)));
    }
    sqlite3_finalize(select);
    benchmark::DoNotOptimize(values.size());
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Prefs_RawOpen)->Arg(kStoreKeys)->Unit(benchmark::kMillisecond);

}  // namespace
