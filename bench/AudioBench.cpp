// Cost of the audio side of a frame: the voices advancing in the presentation slot, and the
// sound service's per-frame step (pitch glide and rate-limit items).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocCounter.h"
#include "audio/SAudioManager.h"
#include "core/base/SystemState.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"

namespace {

// Hears nothing and keeps nothing, so the frame's own cost shows.
class SilentBackend final : public engine::AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  void Start(engine::VoiceId, engine::VoiceKind, const std::shared_ptr<const engine::AudioClip>&,
             const engine::VoiceMix&, float) override {}
  void Update(engine::VoiceId, const engine::VoiceMix&) override {}
  void Seek(engine::VoiceId, float) override {}
  void Stop(engine::VoiceId) override {}
};

// The process id keeps two runs at the same time apart. Both benchmarks share the path, so each
// removes the folder when it ends.
std::filesystem::path BenchDir() {
  return std::filesystem::temp_directory_path() / ("bk-audio-bench-" + std::to_string(::getpid()));
}

// Sixteen looping sources share one clip. Only the last one created has its pitch changed, once
// before each timed Step.
void BM_Audio_FrameWith16Voices(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = BenchDir();
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    // Set before the first Play(), so the voices below start on the silent backend.
    runtime.audio().UseBackend(std::make_unique<SilentBackend>());
    auto clip = engine::AudioClip::Create("loop", 22050, 1, 22050);
    engine::AudioSource* music = nullptr;
    for (int i = 0; i < 16; ++i) {
      auto* source = engine::GameObject::Create("voice" + std::to_string(i))->AddComponent<engine::AudioSource>();
      source->clip(clip);
      source->loop(true);
      source->Play();
      music = source;
    }
    constexpr float kDelta = 1.0f / 60.0f;
    // Two seconds of game time at 60 frames a second, run before AllocScope is built so that
    // first-frame allocations stay out of the count.
    for (int i = 0; i < 120; ++i) runtime.Step(kDelta);
    float pitch = 1;
    bench::AllocScope allocs;
    for (auto _ : state) {
      // Climbs by 0.01 until it passes 1.5, then drops back to 1, so the source gets a different
      // pitch every frame and the range stays bounded however many iterations run.
      pitch = pitch > 1.5f ? 1.0f : pitch + 0.01f;
      music->pitch(pitch);
      runtime.Step(kDelta);
    }
    allocs.Report(state);
  }
  // The inner block has ended, so the Runtime is gone before its data folder is deleted. The
  // error_code overload reports a failed removal there instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Audio_FrameWith16Voices);

void BM_Audio_SoundServiceFrame(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = BenchDir();
  {
    engine::Runtime runtime(engine::RuntimeOptions{
        .dataDir = dir, .assetsDir = dir, .clock = std::make_shared<engine::ManualClock>(1'700'000'000'000)});
    runtime.audio().UseBackend(std::make_unique<SilentBackend>());
    // The static calls below take no instance, so the component is created ahead of them.
    auto* service = engine::GameObject::Create("SPlayer")->AddComponent<Master::SAudioManager>();
    auto clip = engine::AudioClip::Create("hit", 441, 1, 22050);
    // Names run from "hit0" to "hit31", so no two calls share one.
    for (int i = 0; i < 32; ++i) Master::SAudioManager::PlaySoundLimit(clip, "hit" + std::to_string(i), 0.5f, 3);
    Master::SAudioManager::PlayMusic(engine::AudioClip::Create("music", 22050, 1, 22050));
    Master::SAudioManager::MusicPitchTo(2, 1e9f);  // glides for the whole run
    constexpr float kDelta = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) runtime.Step(kDelta);
    bench::AllocScope allocs;
    for (auto _ : state) {
      // The service is not called directly: its frame work runs inside Step, so the time includes
      // the rest of the Runtime's frame.
      runtime.Step(kDelta);
      benchmark::DoNotOptimize(service);
    }
    allocs.Report(state);
  }
  // google-benchmark may enter this function several times while it settles the iteration count.
  // Each entry builds its own service, so the system state is reset once the Runtime has ended.
  Master::SystemState::Reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_Audio_SoundServiceFrame);

}  // namespace
