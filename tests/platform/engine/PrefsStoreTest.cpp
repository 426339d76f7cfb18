#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefsStore.h"

namespace enginetest {
namespace {

using engine::PrefsStore;

// Runs SQL on the file through a second connection.
void Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  PrefsStoreTest() { engine::Debug::SetConsoleEnabled(false); }
  TempDir dir;
  std::filesystem::path file = dir.path() / "prefs.sqlite3";
};

TEST_F(PrefsStoreTest, ValuesSurviveReopenWithTheirTypes) {
  {
    PrefsStore store(file);
    store.SetInt("gems", 42);
    store.SetFloat("money", 12.75f);
    store.SetString("name", "王者 'x'; DROP TABLE prefs; --");
    store.SetInt("gone", 1);
    store.SetString("retyped", "text");
    ASSERT_TRUE(store.Save());
    store.DeleteKey("gone");
    store.SetInt("retyped", 5);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 9);
  }
  PrefsStore store(file);
  EXPECT_EQ(store.GetInt("gems"), 42);
  EXPECT_EQ(store.GetFloat("money"), 12.75f);
  EXPECT_EQ(store.GetString("name"), "王者 'x'; DROP TABLE prefs; --");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("retyped"), 5);
  EXPECT_FALSE(store.HasKey("unsaved")) << "nothing is flushed implicitly";
  // A key of another type reads as the default.
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("gems", "d"), "d");
  EXPECT_EQ(store.GetFloat("gems", 0.5f), 0.5f);
}

TEST_F(PrefsStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
  {
    PrefsStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.pendingChanges(), 0u);
    EXPECT_TRUE(store.Save()) << "nothing changed: a no-op";
  }
  PrefsStore store(file);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_F(PrefsStoreTest, AFailedFlushWritesNothingAndStaysPending) {
  PrefsStore store(file);
  store.SetInt("key_0", 0);
  ASSERT_TRUE(store.Save());
  // Fails the flush halfway through its keys.
  Sql(file,
      "CREATE TRIGGER fail BEFORE INSERT ON prefs WHEN NEW.key = 'key_150' "
      "BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  for (int i = 0; i < 200; ++i) store.SetInt("key_" + std::to_string(i), 7);
  engine::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("Save failed"));
  {
    PrefsStore reader(dir.path() / "prefs.sqlite3");
    EXPECT_EQ(reader.GetInt("key_0"), 0) << "the first keys of the failed flush were rolled back";
    EXPECT_FALSE(reader.HasKey("key_10"));
  }
  Sql(file, "DROP TRIGGER fail");
  EXPECT_TRUE(store.Save());
  PrefsStore reader(file);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(reader.GetInt("key_" + std::to_string(i)), 7) << i;
}

TEST_F(PrefsStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    std::ofstream out(file, std::ios::binary);
    out << std::string(8192, 'x');
  }
  engine::LogCapture log;
  PrefsStore store(file);
  EXPECT_TRUE(store.isOpen());
  EXPECT_FALSE(store.HasKey("anything"));
  EXPECT_GE(log.Count(engine::LogLevel::Error, "PrefsStore"), 1u);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    aside += entry.path().filename().string().find("prefs.sqlite3.corrupt-") == 0;
  }
  EXPECT_EQ(aside, 1);
  store.SetInt("fresh", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefsStore(file).GetInt("fresh"), 1);
}

TEST_F(PrefsStoreTest, SettingTheHeldValueWritesNothing) {
  PrefsStore store(file);
  store.SetInt("i", 1);
  store.SetFloat("f", 0.0f);
  store.SetString("s", "x");
  ASSERT_TRUE(store.Save());
  store.SetInt("i", 1);
  store.SetFloat("f", 0.0f);
  store.SetString("s", "x");
  EXPECT_EQ(store.pendingChanges(), 0u);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.flushCount(), 1u);

  store.SetFloat("f", -0.0f);
  store.SetInt("new", 0);
  store.DeleteKey("s");
  store.SetString("s", "x");
  EXPECT_EQ(store.pendingChanges(), 3u) << "a new key, another float bit pattern and a deleted key come back";
  ASSERT_TRUE(store.Save());
  PrefsStore reader(file);
  EXPECT_TRUE(reader.HasKey("new"));
  EXPECT_TRUE(std::signbit(reader.GetFloat("f", 1.0f)));
  EXPECT_EQ(reader.GetString("s"), "x");
}

struct StoredValueCase {
  const char* name;
  const char* row;  // kind, value
  bool loaded;
};

void PrintTo(const StoredValueCase& c, std::ostream* os) { *os << c.name; }

class PrefsStoredValue : public PrefsStoreTest, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(PrefsStoredValue, AValueOutOfItsTypesRangeReadsAsMissingAndStaysOnDisk) {
  { PrefsStore create(file); }
  Sql(file, std::string("INSERT INTO prefs (key, kind, value) VALUES ('k', ") + GetParam().row + ")");
  engine::LogCapture log;
  {
    PrefsStore store(file);
    EXPECT_EQ(store.HasKey("k"), GetParam().loaded);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "k"), GetParam().loaded ? 0u : 1u);
    store.SetInt("other", 1);
    ASSERT_TRUE(store.Save());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = 'k'", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 1) << "the stored row is kept";
  sqlite3_finalize(count);
  sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrefsStoredValue,
                         ::testing::Values(StoredValueCase{"IntMax", "0, 2147483647", true},
                                           StoredValueCase{"IntAboveRange", "0, 2147483648", false},
                                           StoredValueCase{"IntBelowRange", "0, -2147483649", false},
                                           StoredValueCase{"FloatMax", "1, 3.4028234663852886e38", true},
                                           StoredValueCase{"FloatInfinity", "1, 9e999", true},
                                           StoredValueCase{"FloatAboveRange", "1, 1e300", false},
                                           StoredValueCase{"FloatBelowRange", "1, -3.5e38", false}),
                         [](const auto& param) { return std::string(param.param.name); });

using PlayerPrefsTest = EngineTest;

TEST_F(PlayerPrefsTest, AFailedFlushIsReportedAndCounted) {
  engine::PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  Sql(runtime().prefs().file(),
      "CREATE TRIGGER fail BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  engine::PlayerPrefs::SetInt("b", 2);
  engine::LogCapture log;
  EXPECT_FALSE(engine::PlayerPrefs::Save());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Save failed"), 1u);
  EXPECT_EQ(runtime().prefs().failedFlushes(), 1u);
  EXPECT_EQ(runtime().prefs().pendingChanges(), 1u);
  Sql(runtime().prefs().file(), "DROP TRIGGER fail");
  EXPECT_TRUE(engine::PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, FacadeUsesTheRuntimeStoreInTheDataFolder) {
  engine::PlayerPrefs::SetString("lang", "zh");
  engine::PlayerPrefs::SetInt("level", 3);
  engine::PlayerPrefs::Save();
  EXPECT_EQ(engine::PlayerPrefs::GetString("lang"), "zh");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 11), 11);
  PrefsStore reader(runtime().dataDir() / "prefs.sqlite3");
  EXPECT_EQ(reader.GetInt("level"), 3);
}

}  // namespace
}  // namespace enginetest
