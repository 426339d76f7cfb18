/*
 * Turns back end calls into a list of records plus a map of the voices now live. The map remembers
 * each voice's clip name and latest mix, so later pause, resume and stop records can be filled in
 * from the id alone. Calls for an id that is not live leave no record.
 */
#include "platform/engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::Record(AudioRecord::Kind kind, VoiceId voice, const Live& live, float time) {
  // A long headless run keeps only its latest records.
  if (records_.size() >= 2 * kKeptRecords) {
    records_.erase(records_.begin(), records_.end() - static_cast<std::ptrdiff_t>(kKeptRecords));
  }
  records_.push_back(AudioRecord{.kind = kind,
                                 .voice = voice,
                                 .clip = live.clip,
                                 .volume = live.mix.volume,
                                 .pitch = live.mix.pitch,
                                 .loop = live.mix.loop,
                                 .time = time});
}

void RecordingAudioBackend::Start(VoiceId voice, VoiceKind kind, const std::shared_ptr<const AudioClip>& clip,
                                  const VoiceMix& mix, float time) {
  Live& live = live_[voice];
  live = Live{.clip = clip ? clip->name() : std::string(), .mix = mix};
  Record(kind == VoiceKind::OneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, voice, live, time);
}

void RecordingAudioBackend::Update(VoiceId voice, const VoiceMix& mix) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  // Only a flip of the pause flag is recorded. Volume, pitch and loop changes just update the live
  // mix and show up in the voice's next record.
  const bool pauseChanged = it->second.mix.paused != mix.paused;
  it->second.mix = mix;
  if (pauseChanged) Record(mix.paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::Resume, voice, it->second, 0);
}

void RecordingAudioBackend::Seek(VoiceId /*voice*/, float /*time*/) {}

void RecordingAudioBackend::Stop(VoiceId voice) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  // Must come before the erase, since Record reads the clip and mix from this entry.
  Record(AudioRecord::Kind::Stop, voice, it->second, 0);
  live_.erase(it);
}

size_t RecordingAudioBackend::Count(AudioRecord::Kind kind, std::string_view clip) const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
    // An empty clip name matches every clip.
    return r.kind == kind && (clip.empty() || r.clip == clip);
  }));
}

}  // namespace engine
