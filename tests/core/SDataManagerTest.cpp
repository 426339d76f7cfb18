/*
 * Tests saved options that live as typed objects in memory and as Base64-encoded JSON in the
 * preferences. An option is loaded when added, changed through its data field, marked with
 * SetDirty and written by a later Update, which handles one due option per frame. The manager is a
 * single shared instance that the tests reach through the fixture. A stored value that cannot be
 * read is logged, copied to a side key and replaced by the default object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>

#include "core/PlayerPrefsMgr.h"
#include "core/SDataManager.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/RuntimeFixture.h"

namespace game {

struct Progress {
  int level = 1;
  std::string hero = "knight";
  friend bool operator==(const Progress&, const Progress&) = default;
};
// Keys missing from the JSON take the member defaults, but a value of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, level, hero)

struct Settings {
  bool music = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, music)

}  // namespace game

// Supplies the type name used in the option's key; it has to be declared before the first
// GetOption<game::Settings> that would use it.
template <>
struct Master::SDataTypeName<game::Settings> {
  static std::string value() { return "Game.Settings"; }
};

namespace Master {
namespace {

std::string Stored(const std::string& json) { return crypto::Base64::Encode(json); }

std::string DecodedStore(const std::string& key) {
  const auto bytes = crypto::Base64::Decode(engine::PlayerPrefs::GetString(key));
  return bytes ? crypto::Utf8::ToString(*bytes) : "<not base64>";
}

class SDataManagerTest : public bktest::RuntimeFixture {
 protected:
  // One frame: engine step, then the saved-data step as the player runs it.
  void Frame(float dt = 0.1f) {
    Step(dt);
    SDataManager::instance().Update();
  }
  SDataManager& manager = SDataManager::instance();
};

TEST_F(SDataManagerTest, StoresBase64OfJsonAndLoadsItBack) {
  engine::PlayerPrefs::SetString("p", Stored(R"({"level":7,"hero":"mage"})"));
  auto* option = manager.AddOption<game::Progress>("p");
  EXPECT_EQ(option->data, (game::Progress{7, "mage"}));

  option->data.level = 8;
  // SetDirty(true) asks for a save at the next update rather than after the interval.
  option->SetDirty(true);
  Frame();
  // Compared as parsed JSON, so key order and spacing do not matter.
  EXPECT_EQ(nlohmann::json::parse(DecodedStore("p")), nlohmann::json::parse(R"({"level":8,"hero":"mage"})"));
  EXPECT_FALSE(option->isDirty);
}

TEST_F(SDataManagerTest, MissingOrEmptyValueLoadsTheDefaultObject) {
  engine::PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(manager.AddOption<game::Progress>("empty")->data, game::Progress{});
  EXPECT_EQ(manager.AddOption<game::Progress>("missing")->data, game::Progress{});
}

TEST_F(SDataManagerTest, DirtyOptionWaitsItsSaveIntervalOfUnscaledTime) {
  auto* option = manager.AddOption<game::Progress>("p");
  option->SetDirty(false);
  // 99 frames of 0.1 make 9.9 seconds, still short of the interval; the last 0.2 brings 10.1.
  // Stepping over 10 avoids relying on rounding at the exact limit.
  for (int i = 0; i < 99; ++i) Frame(0.1f);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("p"));
  Frame(0.2f);
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("p"));
}

TEST_F(SDataManagerTest, SaveOnUpdateIsWrittenInTheNextFrame) {
  auto* option = manager.AddOption<game::Progress>("p");
  option->SetDirty(true);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("p"));
  Frame(0.0f);
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("p"));
}

TEST_F(SDataManagerTest, TwoDueOptionsAreWrittenInConsecutiveFramesInListOrder) {
  auto* a = manager.AddOption<game::Progress>("a");
  auto* b = manager.AddOption<game::Progress>("b");
  // Marked in reverse, yet a goes first: the order is that of adding, with one write per frame.
  b->SetDirty(true);
  a->SetDirty(true);

  Frame();
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("a"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("b"));
  Frame();
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("b"));
}

TEST_F(SDataManagerTest, SaveAllDataOnFrameMakesDirtyOptionsDueAndSaveAllDataNowWritesAtOnce) {
  auto* a = manager.AddOption<game::Progress>("a");
  auto* b = manager.AddOption<game::Progress>("b");
  auto* clean = manager.AddOption<game::Progress>("clean");
  a->SetDirty();
  b->SetDirty();
  manager.SaveAllDataOnFrame();
  Frame();
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("a"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("b"));

  // SaveAllDataNow needs no frame and skips options without changes, so clean gets no key.
  manager.SaveAllDataNow();
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("b"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("clean"));
  EXPECT_FALSE(clean->isDirty);
}

TEST_F(SDataManagerTest, GetOptionReturnsOneOptionPerTypeUnderItsTypeKey) {
  auto* first = manager.GetOption<game::Settings>();
  EXPECT_EQ(manager.GetOption<game::Settings>(), first);
  EXPECT_EQ(first->name, "__Option_Game.Settings");
  EXPECT_EQ(manager.GetOption<game::Progress>()->name, "__Option_game::Progress");
  // Three calls but two types, hence two options.
  EXPECT_EQ(manager.options().size(), 2u);
}

TEST_F(SDataManagerTest, StoreObjectIsTypeSafe) {
  auto* option = manager.AddOption<game::Progress>("p");
  option->storeObject(std::any(game::Progress{3, "archer"}));
  EXPECT_EQ(std::any_cast<game::Progress>(option->storeObject()).hero, "archer");
  // The any must hold exactly the option's own type; an int throws.
  EXPECT_THROW(option->storeObject(std::any(5)), std::bad_any_cast);
}

TEST_F(SDataManagerTest, WrittenOptionIsFlushedAndSurvivesARestart) {
  manager.AddOption<game::Progress>("p")->SetDirty(true);
  Frame();
  EXPECT_FALSE(SDataManager::needFlushData());
  // Reset first: plain assignment would build the new runtime on the same data folder while the
  // old one still existed.
  runtime.reset();
  runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = dataDir.path(), .clock = clock});
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("p"));
}

struct CorruptCase {
  const char* name;
  std::string stored;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// object.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class SDataManagerCorrupt : public SDataManagerTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SDataManagerCorrupt, UnreadableValueIsLoggedKeptAsideAndReplacedByTheDefault) {
  // The option holds a loaded value first, so only a real reset brings back the default.
  engine::PlayerPrefs::SetString("p", Stored(R"({"level":9,"hero":"mage"})"));
  auto* option = manager.AddOption<game::Progress>("p");
  ASSERT_EQ(option->data, (game::Progress{9, "mage"}));
  engine::LogCapture log;
  engine::PlayerPrefs::SetString("p", GetParam().stored);

  manager.LoadData(*option);

  EXPECT_EQ(option->data, game::Progress{});
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "p"), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("p__corrupt"), GetParam().stored);
}

// The cases fail at successive stages: Base64 decoding, JSON parsing and converting "high" to the
// int level.
INSTANTIATE_TEST_SUITE_P(Values, SDataManagerCorrupt,
                         ::testing::Values(CorruptCase{"NotBase64", "%%not base64%%"},
                                           CorruptCase{"NotJson", Stored("{level:")},
                                           CorruptCase{"WrongShape", Stored(R"({"level":"high"})")}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Master
