// Kills a process mid-flush over and over; every reopen must show whole flushes only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "EngineFixture.h"
#include "platform/engine/PrefsStore.h"

namespace enginetest {
namespace {

constexpr int kKeys = 200;

int64_t ReadGeneration(const std::filesystem::path& side) {
  int64_t generation = 0;
  FILE* f = std::fopen(side.c_str(), "rb");
  if (f == nullptr) return 0;
  if (std::fread(&generation, sizeof generation, 1, f) != 1) generation = 0;
  std::fclose(f);
  return generation;
}

// The child: flush generation after generation, recording each completed one durably.
[[noreturn]] void FlushForever(const std::filesystem::path& store, const std::filesystem::path& side, int ready) {
  engine::PrefsStore prefs(store);
  int64_t generation = ReadGeneration(side);
  const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT, 0644);
  for (;;) {
    ++generation;
    for (int i = 0; i < kKeys; ++i) prefs.SetInt("key_" + std::to_string(i), static_cast<int32_t>(generation));
    if (!prefs.Save()) _exit(3);
    if (::pwrite(fd, &generation, sizeof generation, 0) != sizeof generation || ::fsync(fd) != 0) _exit(4);
    if (::write(ready, "g", 1) != 1) _exit(5);
  }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(PrefsCrashTest, KilledMidFlushLeavesOnlyWholeFlushes) {
  engine::Debug::SetConsoleEnabled(false);
  TempDir dir;
  const auto store = dir.path() / "prefs.sqlite3";
  const auto side = dir.path() / "generation";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> flushes(1, 3);
  std::uniform_int_distribution<int> spins(0, 3'000'000);
  int64_t lastSeen = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      FlushForever(store, side, ready[1]);
    }
    ::close(ready[1]);
    // After a few whole flushes, kill it at a varied point of a later one: a busy count, not a sleep.
    bool childFlushed = true;
    for (int n = flushes(rng); n > 0 && childFlushed; --n) {
      char byte = 0;
      childFlushed = ::read(ready[0], &byte, 1) == 1;
    }
    volatile int spin = spins(rng);
    while (spin > 0) spin = spin - 1;
    ::kill(child, SIGKILL);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(childFlushed) << "child ended early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "child failed with exit code " << WEXITSTATUS(status);

    const int64_t completed = ReadGeneration(side);
    ASSERT_GT(completed, lastSeen);
    lastSeen = completed;
    {
      engine::PrefsStore reopened(store);
      const int32_t first = reopened.GetInt("key_0", -1);
      EXPECT_GE(first, completed);
      EXPECT_LE(first, completed + 1) << "at most the flush after the recorded one";
      for (int i = 1; i < kKeys; ++i) ASSERT_EQ(reopened.GetInt("key_" + std::to_string(i), -1), first) << i;
    }
    ASSERT_EQ(IntegrityCheck(store), "ok");
  }
}

int64_t QueryInt(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  int64_t value = -1;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      value = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

void WriteStore(const std::filesystem::path& store) {
  engine::PrefsStore prefs(store);
  for (int i = 0; i < 2000; ++i) prefs.SetInt("key_" + std::to_string(i), i);
  ASSERT_TRUE(prefs.Save());
}

// Fills one page of the file with garbage, without opening it as a database.
void DamagePage(const std::filesystem::path& store, int64_t page, int64_t pageSize) {
  ASSERT_GT(pageSize, 0);
  ASSERT_GT(page, 1);
  const int fd = ::open(store.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const std::string garbage(static_cast<size_t>(pageSize), '\xA5');
  EXPECT_EQ(::pwrite(fd, garbage.data(), garbage.size(), (page - 1) * pageSize), static_cast<ssize_t>(garbage.size()));
  ::close(fd);
}

// The rows before it load first, so a load that fails there has read most of the store.
TEST(PrefsCrashTest, ADamagedValuePageMovesTheFileAsideAndNothingOfItIsKept) {
  engine::Debug::SetConsoleEnabled(false);
  TempDir dir;
  const auto store = dir.path() / "prefs.sqlite3";
  WriteStore(store);
  DamagePage(store,
             QueryInt(store,
                      "SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' "
                      "ORDER BY path DESC LIMIT 1"),
             QueryInt(store, "PRAGMA page_size"));

  engine::PrefsStore reopened(store);
  EXPECT_FALSE(reopened.movedAside().empty());
  EXPECT_TRUE(reopened.isOpen());
  EXPECT_FALSE(reopened.HasKey("key_0"));
}

// A damaged key index is not seen by reading the values; after a crash the whole file is checked.
TEST(PrefsCrashTest, AfterACrashTheWholeFileIsCheckedAndACorruptOneMovedAside) {
  engine::Debug::SetConsoleEnabled(false);
  TempDir dir;
  const auto store = dir.path() / "prefs.sqlite3";
  WriteStore(store);
  // Looked up before the crash: a connection that closes after it would leave a clean file.
  const int64_t indexRoot = QueryInt(store, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
  const int64_t pageSize = QueryInt(store, "PRAGMA page_size");

  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    engine::PrefsStore prefs(store);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  DamagePage(store, indexRoot, pageSize);

  engine::PrefsStore reopened(store);
  EXPECT_FALSE(reopened.movedAside().empty());
  EXPECT_TRUE(reopened.isOpen());
  EXPECT_FALSE(reopened.HasKey("key_1"));
}

}  // namespace
}  // namespace enginetest
