// The scene's effect player and the delayed music start.
#include <gtest/gtest.h>

#include "audio/AudioFixture.h"
#include "audio/AudioManager.h"
#include "audio/MusicDelay.h"
#include "audio/SoundClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

using Kind = engine::AudioRecord::Kind;

// Plays scene effects and delayed music frame by frame, and checks them through the recording back
// end, the log and the sources' own state. Effect puts each source on an object of its own, so a
// test can list it in the manager or leave it loose in the scene.
class AudioManagerTest : public audiotest::AudioFixture {
 protected:
  engine::AudioSource* Effect(const char* clip) {
    auto* source = engine::GameObject::Create(clip)->AddComponent<engine::AudioSource>();
    source->clip(Master::LoadSoundClip(clip));
    return source;
  }
};

TEST_F(AudioManagerTest, EffectsPlayByIndexFromTheirStart) {
  auto* manager = engine::GameObject::Create("audio")->AddComponent<Master::AudioManager>();
  manager->Sfx = {Effect("sfx_hit"), Effect("sfx_stun"), Effect("sfx_mine")};
  manager->SFXPlay(1);
  StepFor(0.1f);
  // The clip was started 0.1 s ago; a recorded time of 0 shows that the second call rewinds it.
  manager->SFXPlay(1);
  EXPECT_EQ(recorder->Count(Kind::Play, "sfx_stun"), 2u);
  EXPECT_FLOAT_EQ(recorder->records().back().time, 0);
  EXPECT_EQ(recorder->Count(Kind::Play, "sfx_hit"), 0u);

  engine::LogCapture log;
  manager->SFXPlay(7);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "AudioManager->SFXPlay no effect at index:7"), 1u);
}

TEST_F(AudioManagerTest, MuteAudioReachesEverySourceOfTheScene) {
  auto* manager = engine::GameObject::Create("audio")->AddComponent<Master::AudioManager>();
  auto* loose = Effect("sfx_hit");
  manager->MuteAudio(true);
  EXPECT_TRUE(loose->mute());
  EXPECT_TRUE(Master::SAudioManager::instance()->musicPlayer()->mute());
  EXPECT_EQ(manager->audios().size(), 4u);  // the loose one and the sound service's three
  manager->MuteAudio(false);
  EXPECT_FALSE(loose->mute());
}

TEST_F(AudioManagerTest, MusicDelayPlaysItsSourceAfterTheDelay) {
  auto* object = engine::GameObject::Create("music");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip(Master::LoadSoundClip("music_menu"));
  // The delay must be the only thing that starts the source, or the check at 1.4 s would prove
  // nothing.
  source->playOnAwake(false);
  auto* delay = object->AddComponent<Master::MusicDelay>();
  delay->_delayTimer = 1.5f;
  delay->StartMusic();
  StepFor(1.4f);
  EXPECT_FALSE(source->isPlaying());
  // 1.4 s + 0.2 s = 1.6 s. Staying 0.1 s clear of the 1.5 s delay on both sides keeps the test
  // independent of the exact frame.
  StepFor(0.2f);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
