/*
 * Exercises a preferences wrapper that writes each value twice: to the engine's store and to a
 * record kept per value type. Reads come from the store, while sign-in and account deletion use
 * the recorded keys to decide what to remove. The two sides can therefore disagree, and the tests
 * pin down where they do.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefsMgr.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

class PlayerPrefsMgrTest : public bktest::RuntimeFixture {};

TEST_F(PlayerPrefsMgrTest, RecordKeepsTheFirstWriteWhileTheStoreKeepsTheLast) {
  PlayerPrefsMgr::SetInt("gems", 5);
  PlayerPrefsMgr::SetInt("gems", 9);
  PlayerPrefsMgr::SetString("name", "a");
  PlayerPrefsMgr::SetString("name", "b");
  PlayerPrefsMgr::SetFloat("vol", 0.5f);
  PlayerPrefsMgr::SetFloat("vol", 0.25f);

  // The record ignores a second write to a known key, so it still says 5 while the store has moved
  // on to 9.
  EXPECT_EQ(PlayerPrefsMgr::intKey().at("gems"), 5);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("gems"), 9);
  EXPECT_EQ(PlayerPrefsMgr::strKey().at("name"), "a");
  EXPECT_EQ(PlayerPrefsMgr::GetString("name"), "b");
  EXPECT_EQ(PlayerPrefsMgr::fltKey().at("vol"), 0.5f);
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("vol"), 0.25f);
}

TEST_F(PlayerPrefsMgrTest, MissingKeysReadAsStoreDefaultsOrTheGivenDefault) {
  EXPECT_EQ(PlayerPrefsMgr::GetInt("none"), 0);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("none", 7), 7);
  EXPECT_EQ(PlayerPrefsMgr::GetString("none"), "");
  EXPECT_EQ(PlayerPrefsMgr::GetString("none", "d"), "d");
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("none"), 0.0f);
  EXPECT_EQ(PlayerPrefsMgr::GetFloat("none", 1.5f), 1.5f);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("none"));
}

TEST_F(PlayerPrefsMgrTest, DeleteKeyForgetsTheRecordAndTheStoredValue) {
  PlayerPrefsMgr::SetInt("k", 1);
  PlayerPrefsMgr::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("k"));
  EXPECT_FALSE(PlayerPrefsMgr::intKey().contains("k"));
}

TEST_F(PlayerPrefsMgrTest, SignInRemovesEveryRecordedKeyFromTheStoreButKeepsTheRecords) {
  PlayerPrefsMgr::SetInt("i", 1);
  PlayerPrefsMgr::SetFloat("f", 2);
  PlayerPrefsMgr::SetString("s", "3");
  // Written past the wrapper, so no record names it and sign-in leaves it in the store.
  engine::PlayerPrefs::SetInt("unrecorded", 4);

  PlayerPrefsMgr::SignInSuccessUpdateKey();

  for (const char* key : {"i", "f", "s"}) EXPECT_FALSE(PlayerPrefsMgr::HasKey(key)) << key;
  EXPECT_TRUE(PlayerPrefsMgr::HasKey("unrecorded"));
  EXPECT_EQ(PlayerPrefsMgr::intKey().at("i"), 1);
  EXPECT_EQ(PlayerPrefsMgr::strKey().at("s"), "3");
}

TEST_F(PlayerPrefsMgrTest, DeleteAccountDeletesSuffixedKeysThenClearsEverythingAndQuits) {
  engine::LogCapture log;
  PlayerPrefsMgr::SetInt("x", 1);
  engine::PlayerPrefs::SetInt("xabc", 2);
  engine::PlayerPrefs::SetInt("other", 3);

  PlayerPrefsMgr::DeleteAccount("abc");

  // The id is appended to the recorded key: x + abc gives xabc. Clearing the store afterwards
  // would remove it as well, so the two log lines below are what show that both steps ran, in this
  // order.
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("xabc"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("x"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("other"));
  EXPECT_TRUE(runtime->quitRequested());
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].text.find("zbr 删除账号"), std::string::npos);
  EXPECT_NE(log.lines()[1].text.find("zbr 清除全部数据"), std::string::npos);
}

}  // namespace
}  // namespace Master
