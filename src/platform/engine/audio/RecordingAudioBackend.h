// The null back end: plays nothing, records everything it is told, so headless runs and
// tests can see which clip was played how.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
  enum class Kind { Play, OneShot, Pause, Resume, Stop };
  Kind kind = Kind::Play;
  VoiceId voice = 0;
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // Position in the clip it started at (Play, OneShot); 0 for the other kinds.
  float time = 0;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Live {
    std::string clip;
    VoiceMix mix;
  };

  std::string_view name() const override { return "null"; }
  void Start(VoiceId voice, VoiceKind kind, const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix,
             float time) override;
  void Update(VoiceId voice, const VoiceMix& mix) override;
  void Seek(VoiceId voice, float time) override;
  void Stop(VoiceId voice) override;

  // At least the latest kKeptRecords records, oldest first.
  static constexpr size_t kKeptRecords = 4096;
  const std::vector<AudioRecord>& records() const { return records_; }
  // Records of that kind, optionally only of one clip.
  size_t Count(AudioRecord::Kind kind, std::string_view clip = {}) const;
  // Voices started and not stopped, by id.
  const std::map<VoiceId, Live>& live() const { return live_; }
  void Clear() { records_.clear(); }

 private:
  void Record(AudioRecord::Kind kind, VoiceId voice, const Live& live, float time);

  std::vector<AudioRecord> records_;
  std::map<VoiceId, Live> live_;
};

}  // namespace engine
