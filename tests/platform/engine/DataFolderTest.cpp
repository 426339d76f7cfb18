// Where saved data lives and who may read it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/Runtime.h"

namespace enginetest {
namespace {

// The result is masked to 0777, so the 07777 returned when stat fails can never equal an expected
// mode.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 07777;
}

// Sets (or unsets, with nullopt) an environment variable for the scope.
class ScopedEnv {
 public:
  // The old value is copied into a string before the change, because setenv may invalidate the
  // pointer that getenv returned.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that did not exist before is removed again and not left behind as an empty one.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedUmask {
 public:
  // umask sets the new mask and returns the previous one, so one call both saves and changes it.
  // The mask belongs to the whole process, hence the restore in the destructor.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() { engine::Debug::SetConsoleEnabled(false); }
  // As a fixture member it outlives the runtimes and stores that the tests create as locals.
  TempDir dir;
};

TEST_F(DataFolderTest, FolderAndStoreAreTheOwnersAloneWhateverTheUmask) {
  // Under 022 a plain create would give 0755 for folders and 0644 for files, so the modes below
  // show that access is narrowed explicitly.
  ScopedUmask umask(022);
  const auto data = dir.path() / "share" / "brindlekeep";
  engine::Runtime runtime(engine::RuntimeOptions{.dataDir = data});
  ASSERT_TRUE(runtime.prefs().isOpen()) << runtime.prefs().problem();
  EXPECT_EQ(ModeOf(data), 0700u);
  // SQLite keeps the -wal and -shm files beside an open database in WAL mode, so they are checked
  // while the runtime is still alive.
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
    EXPECT_EQ(ModeOf(data / name), 0600u) << name;
  }
}

TEST_F(DataFolderTest, AStoreLeftReadableByOthersIsRestrictedWhenOpened) {
  const auto file = dir.path() / "prefs.sqlite3";
  { engine::PrefsStore store(file); }
  // The first store is already closed here. 0644 lets group and others read the file, and the
  // second open must take that away.
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  engine::PrefsStore store(file);
  ASSERT_TRUE(store.isOpen());
  EXPECT_EQ(ModeOf(file), 0600u);
}

TEST_F(DataFolderTest, AFolderOfAnotherUserIsRefused) {
  // Root may hand the folder to another user; anyone else finds one owned by root.
  std::filesystem::path folder = "/";
  // As root, the test makes a folder and gives it to user 65534; otherwise "/" serves, since it
  // belongs to root. Where root may not change the owner the test is skipped.
  if (::geteuid() == 0) {
    folder = dir.path() / "theirs";
    std::filesystem::create_directories(folder);
    if (::chown(folder.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "root here may not give a folder away";
  }
  engine::LogCapture log;
  engine::Runtime runtime(engine::RuntimeOptions{.dataDir = folder});
  EXPECT_FALSE(runtime.prefs().isOpen());
  EXPECT_NE(runtime.prefs().problem().find("belongs to another user"), std::string::npos) << runtime.prefs().problem();
  EXPECT_GE(log.Count(engine::LogLevel::Error, folder.string()), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3"));
  // Setting a value must still be possible without a store. The failure shows up in Save, which
  // returns false and is counted once.
  runtime.prefs().SetInt("level", 3);
  EXPECT_FALSE(runtime.prefs().Save()) << "nothing can be flushed there";
  EXPECT_EQ(runtime.prefs().failedFlushes(), 1u);
}

// One environment and the folder expected from it; nullopt means the variable is not set at all.
struct DefaultCase {
  const char* name;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::string expected;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// DefaultCase. Failures then show the case name and not raw bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class DataFolderDefault : public DataFolderTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DataFolderDefault, ComesFromTheEnvironmentAndNeverFromASharedFolder) {
  // Both variables are set before Default is called, and for each case, so the environment of the
  // person running the tests has no influence.
  ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdg);
  ScopedEnv home("HOME", GetParam().home);
  EXPECT_EQ(engine::DataFolder::Default(), std::filesystem::path(GetParam().expected));
}

// An absolute XDG_DATA_HOME wins over HOME, a relative one is passed over, and with neither the
// expected path is empty. The last argument turns the case name into the test name, so names must
// be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DataFolderDefault,
                         ::testing::Values(DefaultCase{"Xdg", "/x", "/h", "/x/brindlekeep"},
                                           DefaultCase{"RelativeXdgIsIgnored", "rel", "/h",
                                                       "/h/.local/share/brindlekeep"},
                                           DefaultCase{"Home", std::nullopt, "/h", "/h/.local/share/brindlekeep"},
                                           DefaultCase{"EmptyHome", std::nullopt, "", ""},
                                           DefaultCase{"Neither", std::nullopt, std::nullopt, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DataFolderTest, WithoutHomeOrXdgTheRuntimeRefusesWithAMessage) {
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  engine::LogCapture log;
  // Built without options, so the folder has to come from the environment, which was emptied
  // above.
  engine::Runtime runtime;
  EXPECT_FALSE(runtime.prefs().isOpen());
  EXPECT_TRUE(runtime.dataDir().empty());
  EXPECT_NE(runtime.prefs().problem().find("HOME"), std::string::npos);
  EXPECT_GE(log.Count(engine::LogLevel::Error, "HOME"), 1u);
}

}  // namespace
}  // namespace enginetest
