/*
 * Makes clips either by checking the bytes of a WAV file or by writing a 44-byte WAV header in
 * front of silence. Both ways end in the private constructor with complete file bytes and matching
 * frame, channel and rate facts, so the length is known without decoding.
 */
#include "platform/engine/audio/AudioClip.h"

#include <cstring>
#include <utility>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

// Lowest byte first: 0x44 0xAC with width 2 gives 0xAC44, or 44100. The caller must make sure that
// at + width lies within bytes and that width is at most 4.
uint32_t ReadLe(const std::string& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

struct WavFacts {
  int32_t frames = 0;
  int32_t channels = 0;
  int32_t frequency = 0;
};

// Walks the RIFF chunks for "fmt " and "data"; only integer PCM is accepted.
bool ReadWavFacts(const std::string& bytes, WavFacts& facts) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
  uint32_t blockAlign = 0;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = ReadLe(bytes, at + 4, 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the file, so the subtraction cannot wrap; a chunk
    // claiming more bytes than remain rejects the file.
    if (size > bytes.size() - body) return false;
    if (id == "fmt " && size >= 16) {
      const uint32_t format = ReadLe(bytes, body, 2);
      facts.channels = static_cast<int32_t>(ReadLe(bytes, body + 2, 2));
      facts.frequency = static_cast<int32_t>(ReadLe(bytes, body + 4, 4));
      blockAlign = ReadLe(bytes, body + 12, 2);
      // Format 1 is integer PCM. Requiring a nonzero blockAlign here also protects the division in
      // the data branch, which is reached only after a valid format chunk.
      haveFormat = format == 1 && facts.channels > 0 && facts.frequency > 0 && blockAlign > 0;
      if (!haveFormat) return false;
    } else if (id == "data") {
      if (!haveFormat) return false;
      // blockAlign is the bytes of one frame over all channels: 8000 bytes at 4 each make 2000
      // frames, and a partial last frame is not counted.
      facts.frames = static_cast<int32_t>(size / blockAlign);
      return true;
    }
    // RIFF pads chunks to even length, so a body of 5 bytes takes 6; without this the next id
    // would be read one byte early.
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes, int32_t frames, int32_t channels, int32_t frequency)
    : name_(std::move(name)), bytes_(std::move(bytes)), frames_(frames), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes) {
  WavFacts facts;
  if (!ReadWavFacts(bytes, facts)) {
    Debug::LogError("AudioClip: not a PCM WAV file: " + name);
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), std::move(bytes), facts.frames, facts.channels, facts.frequency));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t frames, int32_t channels, int32_t frequency) {
  if (frames < 0 || channels <= 0 || frequency <= 0) return nullptr;
  // 16-bit PCM of silence, so every back end can play it like a loaded clip.
  const uint32_t dataSize = static_cast<uint32_t>(frames) * static_cast<uint32_t>(channels) * 2;
  std::string bytes(44 + dataSize, '\0');
  auto put = [&bytes](size_t at, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
  };
  std::memcpy(bytes.data(), "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  put(4, 36 + dataSize, 4);
  std::memcpy(bytes.data() + 8, "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, static_cast<uint32_t>(channels), 2);
  put(24, static_cast<uint32_t>(frequency), 4);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put(28, static_cast<uint32_t>(frequency * channels * 2), 4);
  put(32, static_cast<uint32_t>(channels * 2), 2);
  put(34, 16, 2);
  std::memcpy(bytes.data() + 36, "data", 4);
  put(40, dataSize, 4);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes), frames, channels, frequency));
}

}  // namespace engine
