// The device back end on SDL's dummy driver: it opens, decodes clips and takes voices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../EngineFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SdlMixerBackend.h"

namespace {

class SdlMixerBackendTest : public enginetest::EngineTest {};

TEST_F(SdlMixerBackendTest, OpensOnTheDummyDriverAndDecodesClips) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string problem;
  auto backend = engine::SdlMixerBackend::Open(problem);
  ASSERT_NE(backend, nullptr) << problem;
  EXPECT_EQ(backend->name(), "sdl2_mixer");

  engine::LogCapture log;
  auto clip = engine::AudioClip::Create("hum", 4410, 1, 22050);
  backend->Start(1, engine::VoiceKind::Play, clip, engine::VoiceMix{.volume = 0.5f, .pitch = 1.5f, .loop = true}, 0);
  backend->Update(1, engine::VoiceMix{.volume = 0.5f, .pitch = 0.5f, .loop = true, .paused = true});
  backend->Seek(1, 0.1f);
  backend->Stop(1);
  EXPECT_FALSE(log.Contains("cannot decode"));

  // Compressed WAV (format 2) is refused before it reaches the decoder.
  auto bogus = engine::AudioClip::FromWav("bad", std::string(clip->bytes()).replace(20, 2, "\x02\x00", 2));
  EXPECT_EQ(bogus, nullptr);
}

// The back end opens on the first play: the device when one opens, else the null one.
TEST_F(SdlMixerBackendTest, HeadlessPlaysGoToTheNullBackEndAndADeviceIsOpenedOnlyWhenHandedIn) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  auto clip = engine::AudioClip::Create("hum", 441, 1, 22050);

  runtime().audio().Play(clip, {}, engine::VoiceKind::OneShot);
  EXPECT_EQ(runtime().audio().backend().name(), "null");

  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string problem;
  EXPECT_EQ(engine::SdlMixerBackend::Open(problem), nullptr);
  EXPECT_FALSE(problem.empty());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::AudioSystem second;
  auto device = engine::SdlMixerBackend::Open(problem);
  ASSERT_NE(device, nullptr) << problem;
  second.UseBackend(std::move(device));
  second.Play(clip, {}, engine::VoiceKind::OneShot);
  EXPECT_EQ(second.backend().name(), "sdl2_mixer");

  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
