// A started player on a headless Runtime whose sounds go to the recording back end.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "audio/SAudioManager.h"
#include "audio/SVibrationManager.h"
#include "core/SPlayer.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "support/RuntimeFixture.h"

namespace audiotest {

class AudioFixture : public bktest::RuntimeFixture {
 protected:
  AudioFixture() { StartUp(); }

  // Records the new Runtime's sounds and starts the player on it.
  void StartUp() {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    recorder = backend.get();
    runtime->audio().UseBackend(std::move(backend));
    Master::SPlayer::instance().CheckInit();
    Step();  // Start of the player's components
  }

  // A new Runtime on the same data folder, as a second run of the app.
  void Restart() {
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = BK_ASSETS_DIR, .clock = clock});
    StartUp();
  }

  // Whole frames of 1/60 s.
  void StepFor(float seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) Step(1.0f / 60);
  }

  static Master::SAudioManager& manager() { return *Master::SAudioManager::instance(); }
  size_t Plays(std::string_view clip) const {
    return recorder->Count(engine::AudioRecord::Kind::Play, clip) +
           recorder->Count(engine::AudioRecord::Kind::OneShot, clip);
  }

  engine::RecordingAudioBackend* recorder = nullptr;
};

}  // namespace audiotest
