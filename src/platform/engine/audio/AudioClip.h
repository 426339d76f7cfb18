// A sound asset: its name, its encoded file bytes and the PCM facts read from them
// (rate, channels, frames). Back ends decode the bytes their own way; the engine's clock
// needs only the length.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  // A clip from the bytes of a PCM WAV file; null (logged) when they are not one.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes);
  // A silent clip of that many frames, as a stand-in or for tests.
  static std::shared_ptr<AudioClip> Create(std::string name, int32_t frames, int32_t channels, int32_t frequency);

  const std::string& name() const { return name_; }
  const std::string& bytes() const { return bytes_; }
  int32_t frequency() const { return frequency_; }
  int32_t channels() const { return channels_; }
  int32_t samples() const { return frames_; }
  // Seconds at pitch 1.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }

 private:
  AudioClip(std::string name, std::string bytes, int32_t frames, int32_t channels, int32_t frequency);

  std::string name_;
  std::string bytes_;
  int32_t frames_ = 0;
  int32_t channels_ = 0;
  int32_t frequency_ = 0;
};

}  // namespace engine
