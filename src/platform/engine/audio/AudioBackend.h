// Where the voices of the audio system are heard. The system owns the playback state
// (position, end, pauses) on the engine clock; a back end renders what it is told.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace engine {

// 0 is no voice.
using VoiceId = uint32_t;

// What a voice sounds like now: the source's settings with mute and the listener applied.
struct VoiceMix {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

// A source's settings as they apply to each of its voices.
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool ignoreListenerPause = false;
};

enum class VoiceKind { Play, OneShot };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // A voice starts at `time` seconds into the clip.
  virtual void Start(VoiceId voice, VoiceKind kind, const std::shared_ptr<const AudioClip>& clip, const VoiceMix& mix,
                     float time) = 0;
  // Volume, pitch, loop or pause changed.
  virtual void Update(VoiceId voice, const VoiceMix& mix) = 0;
  virtual void Seek(VoiceId voice, float time) = 0;
  // Stopped, or came to its end on the engine clock.
  virtual void Stop(VoiceId voice) = 0;
  // Once a frame, in the presentation slot.
  virtual void Present() {}
};

}  // namespace engine
