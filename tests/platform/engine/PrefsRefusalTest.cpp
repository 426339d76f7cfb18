// Opening a store that cannot be used, on real files in other processes: the file survives
// byte for byte, nothing is moved aside, and the refusal names the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PrefsStore.h"

namespace enginetest {
namespace {

using namespace std::chrono_literals;

// What a child saw when it opened the store.
enum Outcome : int { kOpened = 10, kMovedAside = 11, kRefusedUnnamed = 12, kRefused = 20, kSetUpFailed = 30 };

constexpr uid_t kNobody = 65534;

bool IsRoot() { return ::geteuid() == 0; }

// Runs `body` in a child process; its exit code, or 128 + the signal that ended it.
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) _exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int OpenStore(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
  engine::Debug::SetConsoleEnabled(false);
  engine::LogCapture log;
  engine::PrefsStore store(file, busyTimeout);
  if (store.isOpen()) return kOpened;
  if (!store.movedAside().empty()) return kMovedAside;
  const bool named =
      store.problem().find(file.string()) != std::string::npos && log.Count(engine::LogLevel::Error, file.string()) > 0;
  return named ? kRefused : kRefusedUnnamed;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t FilesBeside(const std::filesystem::path& dir, const std::string& prefix) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    count += entry.path().filename().string().rfind(prefix, 0) == 0;
  }
  return count;
}

// Root may read and write any file: the child then runs as another user, who may not.
bool BecomeOtherUser() { return !IsRoot() || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); }

struct RefusalCase {
  const char* name;
  // Mode of the store file for a child of the owner, and for a child of another user.
  mode_t ownerMode;
  mode_t otherMode;
  // Applied in the child before it opens the store.
  bool (*condition)();
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

bool Unchanged() { return BecomeOtherUser(); }

// Every write that would grow a file fails as on a full disk.
bool FileSizeLimit() {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{1024, 1024};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A closed store of 500 keys.
class PrefsFilledStore : public ::testing::Test {
 protected:
  PrefsFilledStore() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PrefsStore store(file);
    for (int i = 0; i < 500; ++i) store.SetString("key_" + std::to_string(i), std::string(40, 'v'));
    EXPECT_TRUE(store.Save());
  }
  TempDir dir;
  std::filesystem::path file = dir.path() / "prefs.sqlite3";
};

class PrefsRefusalTest : public PrefsFilledStore, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrefsRefusalTest, FileIsLeftAsItWasAndTheStoreRefuses) {
  const RefusalCase& c = GetParam();
  const bool otherUser = IsRoot() && c.condition == Unchanged;
  ASSERT_EQ(::chmod(file.c_str(), otherUser ? c.otherMode : c.ownerMode), 0);
  // The other user may write the folder, so the store could be moved aside if the code tried.
  if (otherUser) {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  }
  const std::string before = Bytes(file);
  ASSERT_GT(before.size(), 4096u);

  const int outcome = InChild([&] { return c.condition() ? OpenStore(file, 200ms) : kSetUpFailed; });
  if (outcome == kSetUpFailed) GTEST_SKIP() << "this process may not run as another user or limit file sizes";

  EXPECT_EQ(outcome, kRefused);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(FilesBeside(dir.path(), "prefs.sqlite3.corrupt-"), 0u);
  engine::PrefsStore reopened(file);
  EXPECT_EQ(reopened.GetString("key_499"), std::string(40, 'v'));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsRefusalTest,
                         ::testing::Values(RefusalCase{"Unreadable", 0000, 0600, Unchanged},
                                           RefusalCase{"ReadOnly", 0444, 0644, Unchanged},
                                           RefusalCase{"DiskFull", 0600, 0600, FileSizeLimit}),
                         [](const auto& param) { return std::string(param.param.name); });

// Another process takes a write transaction on the raw file and holds it for `holdFor`.
// Returns its pid once it holds the lock, or -1.
pid_t HoldWriteLock(const std::filesystem::path& file, std::chrono::milliseconds holdFor) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    sqlite3* db = nullptr;
    const bool locked = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (::write(ready[1], locked ? "1" : "0", 1) != 1) _exit(1);
    std::this_thread::sleep_for(holdFor);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(locked ? 0 : 1);
  }
  ::close(ready[1]);
  char byte = '0';
  const bool locked = ::read(ready[0], &byte, 1) == 1 && byte == '1';
  ::close(ready[0]);
  return locked ? pid : -1;
}

int Reap(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(PrefsFilledStore, BusyPastTheTimeoutIsRefusedAndABriefLockIsWaitedFor) {
  const std::string before = Bytes(file);
  const pid_t longHolder = HoldWriteLock(file, 1500ms);
  ASSERT_GT(longHolder, 0);
  EXPECT_EQ(InChild([&] { return OpenStore(file, 200ms); }), kRefused);
  Reap(longHolder);
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(FilesBeside(dir.path(), "prefs.sqlite3.corrupt-"), 0u);

  const pid_t briefHolder = HoldWriteLock(file, 300ms);
  ASSERT_GT(briefHolder, 0);
  EXPECT_EQ(InChild([&] { return OpenStore(file, 5000ms); }), kOpened);
  Reap(briefHolder);
}

TEST(PrefsTwoProcessesTest, FirstStartsRacingOnANewFolderAllSucceed) {
  engine::Debug::SetConsoleEnabled(false);
  constexpr int kRounds = 8;
  constexpr int kProcesses = 4;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const auto file = dir.path() / "new" / "prefs.sqlite3";
    std::filesystem::create_directories(file.parent_path());
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
      std::fflush(nullptr);
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(gate[1]);
        char byte = 0;
        if (::read(gate[0], &byte, 1) != 0) _exit(kSetUpFailed);  // all start when the gate closes
        engine::PrefsStore store(file);
        if (!store.isOpen()) _exit(store.movedAside().empty() ? kRefused : kMovedAside);
        store.SetInt("process_" + std::to_string(i), i);
        _exit(store.Save() ? 0 : 1);
      }
      children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : children) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(FilesBeside(file.parent_path(), "prefs.sqlite3.corrupt-"), 0u);
    engine::PrefsStore reopened(file);
    for (int i = 0; i < kProcesses; ++i) EXPECT_EQ(reopened.GetInt("process_" + std::to_string(i), -1), i);
  }
}

}  // namespace
}  // namespace enginetest
