// Audio sources on the recording back end: what is played, how, and for how long.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/RecordingAudioBackend.h"

namespace {

using engine::AudioRecord;
using Kind = engine::AudioRecord::Kind;

constexpr float kFrame = 1.0f / 60;

class AudioSourceTest : public enginetest::EngineTest {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    recorder = backend.get();
    runtime().audio().UseBackend(std::move(backend));
    source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->clip(halfSecond);
  }

  void StepFor(float seconds) { runtime().RunFor(seconds, kFrame); }

  engine::RecordingAudioBackend* recorder = nullptr;
  // 4000 frames at 8 kHz.
  std::shared_ptr<engine::AudioClip> halfSecond = engine::AudioClip::Create("beep", 4000, 1, 8000);
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayIsRecordedWithItsSettingsAndEndsAtTheClipsLength) {
  source->volume(0.5f);
  source->pitch(1.25f);
  source->Play();
  ASSERT_EQ(recorder->records().size(), 1u);
  const AudioRecord& play = recorder->records()[0];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.clip, "beep");
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_FLOAT_EQ(play.pitch, 1.25f);
  EXPECT_FALSE(play.loop);
  EXPECT_TRUE(source->isPlaying());

  // At pitch 1.25 half a second of clip lasts 0.4 s.
  StepFor(0.35f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.35f * 1.25f, 1e-3);
  StepFor(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder->Count(Kind::Stop, "beep"), 1u);
  EXPECT_TRUE(recorder->live().empty());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundUntilStopped) {
  source->loop(true);
  source->Play();
  StepFor(1.2f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-3);
  EXPECT_TRUE(recorder->records()[0].loop);
  EXPECT_EQ(recorder->Count(Kind::Stop), 0u);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder->Count(Kind::Stop, "beep"), 1u);
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  source->Play();
  StepFor(0.1f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  const float held = source->time();
  StepFor(1.0f);
  EXPECT_FLOAT_EQ(source->time(), held);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  StepFor(0.1f);
  EXPECT_NEAR(source->time(), held + 0.1f, 1e-3);
  EXPECT_EQ(recorder->Count(Kind::Pause), 1u);
  EXPECT_EQ(recorder->Count(Kind::Resume), 1u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
  source->Play();
  StepFor(0.3f);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0);
  EXPECT_EQ(recorder->Count(Kind::Play), 2u);
  EXPECT_EQ(recorder->live().size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsMixOverTheMainVoiceAndStopWithIt) {
  auto click = engine::AudioClip::Create("click", 800, 1, 8000);
  source->loop(true);
  source->Play();
  source->PlayOneShot(click, 0.5f);
  source->PlayOneShot(click);
  EXPECT_EQ(recorder->Count(Kind::OneShot, "click"), 2u);
  EXPECT_FLOAT_EQ(recorder->records()[1].volume, 0.5f);
  // A one-shot never loops, whatever the source says.
  EXPECT_FALSE(recorder->records()[1].loop);
  EXPECT_EQ(recorder->live().size(), 3u);

  StepFor(0.2f);  // the clicks (0.1 s) are over, the loop goes on
  EXPECT_EQ(recorder->live().size(), 1u);
  source->PlayOneShot(click);
  source->Stop();
  EXPECT_TRUE(recorder->live().empty());
}

TEST_F(AudioSourceTest, TheListenerPausesAllButSourcesThatIgnoreIt) {
  auto* music = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
  music->clip(halfSecond);
  music->ignoreListenerPause(true);
  music->loop(true);
  source->loop(true);
  source->Play();
  music->Play();

  engine::AudioListener::pause(true);
  StepFor(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0);
  EXPECT_NEAR(music->time(), 0.25f, 1e-3);
  // Played while the listener is paused: handed to the back end, held.
  source->PlayOneShot(halfSecond);
  EXPECT_TRUE(recorder->records().back().kind == Kind::OneShot && recorder->records().back().clip == "beep");
  EXPECT_TRUE(recorder->live().rbegin()->second.mix.paused);

  engine::AudioListener::pause(false);
  StepFor(0.1f);
  EXPECT_NEAR(source->time(), 0.1f, 1e-3);
}

TEST_F(AudioSourceTest, ListenerVolumeAndMuteReachTheBackEnd) {
  source->volume(0.8f);
  source->Play();
  engine::AudioListener::volume(0.5f);
  EXPECT_FLOAT_EQ(recorder->live().begin()->second.mix.volume, 0.4f);
  source->mute(true);
  EXPECT_FLOAT_EQ(recorder->live().begin()->second.mix.volume, 0);
  EXPECT_TRUE(source->isPlaying());  // muted is still playing
  engine::AudioListener::volume(3);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(AudioSourceTest, DisabledDeactivatedOrDestroyedSourcesFallSilent) {
  source->loop(true);
  source->Play();
  source->enabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // a disabled source does not play
  EXPECT_EQ(recorder->Count(Kind::Play), 1u);

  source->enabled(true);
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_TRUE(recorder->live().empty());

  source->gameObject()->SetActive(true);
  source->Play();
  engine::Object::Destroy(source->gameObject());
  StepFor(kFrame);
  EXPECT_TRUE(recorder->live().empty());
  EXPECT_EQ(recorder->Count(Kind::Stop), 3u);
}

TEST_F(AudioSourceTest, ClipsLoadFromTheAssetsFolderAsWav) {
  std::filesystem::create_directories(dir_.path() / "assets/audio");
  std::ofstream(dir_.path() / "assets/audio/tone.wav", std::ios::binary) << halfSecond->bytes();
  std::ofstream(dir_.path() / "assets/audio/junk.wav", std::ios::binary) << "not a wav file at all";

  auto tone = runtime().audio().LoadClip("audio/tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->name(), "tone");
  EXPECT_FLOAT_EQ(tone->length(), 0.5f);
  EXPECT_EQ(tone->frequency(), 8000);
  EXPECT_EQ(runtime().audio().LoadClip("audio/tone"), tone);  // cached
  EXPECT_EQ(runtime().audio().LoadClip("audio/missing"), nullptr);
  EXPECT_EQ(runtime().audio().LoadClip("audio/junk"), nullptr);
  EXPECT_EQ(runtime().audio().LoadClip("../assets/audio/tone"), nullptr);
}

TEST_F(AudioSourceTest, InstantiatedSourcesPlayOnAwake) {
  source->loop(true);
  auto* clone = engine::Object::Instantiate(*source);
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->isPlaying());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder->Count(Kind::Play, "beep"), 1u);
}

}  // namespace
