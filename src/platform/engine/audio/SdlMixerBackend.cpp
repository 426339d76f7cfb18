/*
 * Mixes the voices itself as 16-bit stereo inside SDL2_mixer's music hook, which runs on the audio
 * thread. The engine side adds, changes and removes entries in the voice map; the hook reads them
 * and moves their play positions, so both sides take the same mutex. Clips are decoded on first
 * use and the result is shared by the voices playing them. Open must succeed in starting the audio
 * subsystem and the device before the back end object is built, and its destructor undoes both.
 */
#include "platform/engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per callback.
constexpr int kBufferFrames = 1024;

// The weak pointer tells whether the clip that gave the map key its address still exists; a new
// clip may be allocated at the address of a dead one.
struct Chunk {
  std::weak_ptr<const AudioClip> clip;
  Mix_Chunk* chunk = nullptr;
};

// Holding the clip keeps its chunk valid: ChunkOf frees a chunk only after its clip has expired.
struct PlayingVoice {
  std::shared_ptr<const AudioClip> clip;
  Mix_Chunk* chunk = nullptr;
  VoiceMix mix;
  // Position in device frames, with a fraction because pitch can step between samples.
  double frame = 0;
  bool done = false;
};

class MixerBackend final : public AudioBackend {
 public:
  MixerBackend() { Mix_HookMusic(&MixerBackend::Fill, this); }

  ~MixerBackend() override {
    // The hook goes first, so the audio thread no longer enters this object while the rest is torn
    // down.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string_view name() const override { return "sdl2_mixer"; }

  void Start(VoiceId voice, VoiceKind /*kind*/, const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix,
             float time) override {
    Mix_Chunk* chunk = ChunkOf(clip);
    // With no decoded chunk the voice is not entered, and later calls for its id find nothing.
    if (!chunk) return;
    std::lock_guard lock(mutex_);
    voices_[voice] = PlayingVoice{.clip = clip, .chunk = chunk, .mix = mix, .frame = static_cast<double>(time) * kRate};
  }

  void Update(VoiceId voice, const VoiceMix& mix) override {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.mix = mix;
  }

  void Seek(VoiceId voice, float time) override {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
      it->second.frame = static_cast<double>(time) * kRate;
      // A voice that had run out can sound again after a seek back.
      it->second.done = false;
    }
  }

  void Stop(VoiceId voice) override {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
  }

 private:
  // Decoded once per clip into the device format.
  Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
    // Decoding runs outside the lock so the audio thread is not held up. A failure is not kept, so
    // the next Start of that clip tries again.
    SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), static_cast<int>(clip->bytes().size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      Debug::LogWarning("Audio: cannot decode " + clip->name() + ": " + SDL_GetError());
      return nullptr;
    }
    std::lock_guard lock(mutex_);
    if (it != chunks_.end()) {
      // The clip at this address is gone, and with it every voice that used the old chunk.
      Mix_FreeChunk(it->second.chunk);
      it->second = Chunk{.clip = clip, .chunk = chunk};
    } else {
      chunks_.emplace(clip.get(), Chunk{.clip = clip, .chunk = chunk});
    }
    return chunk;
  }

  static void Fill(void* self, Uint8* stream, int length) {
    // A frame is two 16-bit samples, 4 bytes: a 4096 byte buffer holds 1024 frames.
    static_cast<MixerBackend*>(self)->Mix(reinterpret_cast<int16_t*>(stream), length / (2 * kChannels));
  }

  void Mix(int16_t* out, int frames) {
    // Voices add up in floats and are clipped once at the end: two samples of 30000 sum to 60000
    // and come out as 32767 instead of wrapping round.
    mixBuffer_.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
    {
      std::lock_guard lock(mutex_);
      for (auto& [id, voice] : voices_) MixVoice(voice, frames);
    }
    for (size_t i = 0; i < mixBuffer_.size(); ++i) {
      out[i] = static_cast<int16_t>(std::clamp(mixBuffer_[i], -32768.0f, 32767.0f));
    }
  }

  void MixVoice(PlayingVoice& voice, int frames) {
    if (voice.done || voice.mix.paused || voice.mix.volume <= 0) return;
    const auto* samples = reinterpret_cast<const int16_t*>(voice.chunk->abuf);
    const double total = static_cast<double>(voice.chunk->alen) / (2 * kChannels);
    // Interpolation needs a frame and its successor, so shorter chunks stay silent.
    if (total < 2) return;
    const double step = std::max(0.0f, voice.mix.pitch);
    for (int f = 0; f < frames; ++f) {
      // The last usable position lies below total - 1, which keeps the read of frame at + 1 inside
      // the chunk. With 1000 frames, a looping voice at 999.5 continues at 0.5.
      if (voice.frame >= total - 1) {
        if (!voice.mix.loop) {
          voice.done = true;
          return;
        }
        voice.frame = std::fmod(voice.frame, total - 1);
      }
      const auto at = static_cast<size_t>(voice.frame);
      const float part = static_cast<float>(voice.frame - static_cast<double>(at));
      for (int c = 0; c < kChannels; ++c) {
        const float a = samples[at * kChannels + static_cast<size_t>(c)];
        const float b = samples[(at + 1) * kChannels + static_cast<size_t>(c)];
        // Linear interpolation: at frame 10.25, samples 100 and 200 give 125 before volume.
        mixBuffer_[static_cast<size_t>(f) * kChannels + static_cast<size_t>(c)] +=
            (a + (b - a) * part) * voice.mix.volume;
      }
      voice.frame += step;
    }
  }

  std::mutex mutex_;
  std::map<const AudioClip*, Chunk> chunks_;
  std::map<VoiceId, PlayingVoice> voices_;
  std::vector<float> mixBuffer_;
};

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerBackend::Open(std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return nullptr;
  }
  // The final 0 allows no change of format, so the device data really is the 16-bit stereo that
  // the mixing code casts to.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    problem = Mix_GetError();
    // Balances the init above, as no back end object exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerBackend>();
}

}  // namespace engine
