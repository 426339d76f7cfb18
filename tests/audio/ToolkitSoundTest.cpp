// The UI toolkit's sounds: the root's switch follows the sound switch, package sounds and
// button clicks play through the stage's source, which plays on through the listener's pause.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioFixture.h"
#include "audio/ToolkitSound.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace {

using Kind = engine::AudioRecord::Kind;
using Master::SAudioManager;

class ToolkitSoundTest : public audiotest::AudioFixture {
 protected:
  ToolkitSoundTest() {
    uitk::UIPackage::AddPackage(
        "Sample", uitk::UIPackage::DirectoryLoader(std::string(BK_SOURCE_DIR) + "/tests/platform/uitk/fixtures"));
  }
};

TEST_F(ToolkitSoundTest, TheRootsSoundsFollowTheSoundSwitch) {
  ASSERT_NE(uitk::GRoot::inst(), nullptr);
  EXPECT_TRUE(uitk::GRoot::inst()->soundEnabled());
  SAudioManager::isSoundOpen(false);
  EXPECT_FALSE(uitk::GRoot::inst()->soundEnabled());
  SAudioManager::isSoundOpen(true);
  EXPECT_TRUE(uitk::GRoot::inst()->soundEnabled());
}

TEST_F(ToolkitSoundTest, PackageSoundsPlayOnTheStageSourceThroughTheListenersPause) {
  SAudioManager::PlayWidgetUISound("ui://Sample/click");
  ASSERT_EQ(recorder->Count(Kind::OneShot, "click"), 1u);
  ASSERT_NE(Master::ToolkitSound::stageSource(), nullptr);
  EXPECT_TRUE(Master::ToolkitSound::stageSource()->ignoreListenerPause());

  Master::SPlayer::isRunning(false);  // a dialog opens: the listener pauses
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_FALSE(recorder->live().rbegin()->second.mix.paused);

  // Not a sound, unknown, or the service paused: nothing plays.
  SAudioManager::PlayWidgetUISound("ui://Sample/dot");
  SAudioManager::PlayWidgetUISound("ui://Sample/nothing");
  SAudioManager::Pause();
  SAudioManager::PlayWidgetUISound("ui://Sample/click");
  EXPECT_EQ(recorder->Count(Kind::OneShot), 1u);
}

TEST_F(ToolkitSoundTest, ButtonClicksSoundOnlyWhileSoundIsOn) {
  auto object = uitk::UIPackage::CreateObject("Sample", "Button");
  ASSERT_NE(object, nullptr);
  uitk::GButton* button = object->asButton();
  ASSERT_NE(button, nullptr);
  uitk::GRoot::inst()->AddChild(object);
  button->FireClick();
  EXPECT_EQ(recorder->Count(Kind::OneShot, "click"), 1u);
  SAudioManager::isSoundOpen(false);
  button->FireClick();
  EXPECT_EQ(recorder->Count(Kind::OneShot, "click"), 1u);
}

}  // namespace
