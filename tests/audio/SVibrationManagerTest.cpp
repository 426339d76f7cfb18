// The vibration service: the saved switch and its rate limits.
#include <gtest/gtest.h>

#include "audio/AudioFixture.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

using Master::SVibrationManager;

// Checks the vibration switch through the saved preferences and the rate limits through the item
// kept for each key. An item holds the count, limit and duration, and stepping frames releases
// what was counted.
class SVibrationManagerTest : public audiotest::AudioFixture {
 protected:
  SVibrationManager& vibration() { return *SVibrationManager::instance(); }
};

TEST_F(SVibrationManagerTest, SettingTheCurrentValueWritesNothing) {
  vibration().isVibrationOpen(true);
  // The switch is on by default, so setting it on is no change and no key appears until it is
  // really turned off.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("S_PREF_VIBRATION_OPEN"));
  vibration().isVibrationOpen(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("S_PREF_VIBRATION_OPEN", -1), 0);
  vibration().isVibrationOpen(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("S_PREF_VIBRATION_OPEN", -1), 1);
}

TEST_F(SVibrationManagerTest, WithTheSwitchOffNoItemIsMade) {
  vibration().isVibrationOpen(false);
  SVibrationManager::ShortVibrateLimit("hit", 0.5f, 1);
  EXPECT_EQ(vibration().limitItem("hit"), nullptr);
}

TEST_F(SVibrationManagerTest, ASecondRequestWithinTheDurationStaysCountedOnceAndIsReleased) {
  SVibrationManager::ShortVibrateLimit("hit", 0.5f, 1);
  StepFor(0.25f);
  SVibrationManager::ShortVibrateLimit("hit", 0.5f, 1);
  ASSERT_NE(vibration().limitItem("hit"), nullptr);
  EXPECT_EQ(vibration().limitItem("hit")->count, 1);
  // The release comes 0.5 s after the first request; the refused one at 0.25 s does not start the
  // duration again.
  StepFor(0.25f);
  EXPECT_EQ(vibration().limitItem("hit")->count, 0);
  // A later request's limit and duration replace the stored ones.
  SVibrationManager::ShortVibrateLimit("hit", 2, 3);
  SVibrationManager::ShortVibrateLimit("hit", 2, 3);
  // Under the old limit of 1 the second request would have been refused.
  EXPECT_EQ(vibration().limitItem("hit")->count, 2);
  EXPECT_EQ(vibration().limitItem("hit")->limit, 3);
  EXPECT_FLOAT_EQ(vibration().limitItem("hit")->duration, 2);
}

}  // namespace
