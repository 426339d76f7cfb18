/*
 * Keeps its own list of voices as the truth and mirrors each change into a replaceable back end.
 * Play adds a voice and starts it there; the setters look a voice up by id, change it and send a
 * freshly computed mix. Present moves the clock of each voice and removes those that ended, so
 * lifetime and position never depend on what the back end reports. Calls with an unknown id do
 * nothing.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Resources.h"
#include "platform/engine/audio/RecordingAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() { voices_.reserve(32); }

AudioSystem::~AudioSystem() {
  if (!backend_) return;
  for (const Voice& voice : voices_) backend_->Stop(voice.id);
}

// A null argument keeps the current back end. Otherwise the old one is told to stop its voices
// before it is destroyed, and the new one starts them under the same ids at their current
// positions. Paused voices are started too, since the pause travels in the mix.
void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  if (backend_) {
    for (const Voice& voice : voices_) backend_->Stop(voice.id);
  }
  backend_ = std::move(backend);
  for (const Voice& voice : voices_) {
    backend_->Start(voice.id, voice.kind, voice.clip, MixOf(voice), static_cast<float>(voice.time));
  }
}

AudioBackend& AudioSystem::backend() {
  if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
  return *backend_;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view path) {
  if (path.empty()) return nullptr;
  // A stored null counts as a hit, so a missing file stays missing for the life of this object.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  const std::string wav = std::string(path) + ".wav";
  if (Resources::Exists(wav)) {
    if (auto bytes = Resources::LoadText(wav)) {
      // The clip is named by the last path part: "audio/click" reads audio/click.wav and is called
      // "click".
      const size_t slash = path.find_last_of('/');
      clip = AudioClip::FromWav(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                                std::move(*bytes));
    }
  }
  // Misses are cached too: a name asked for every frame is looked up on disk once.
  clips_.emplace(std::string(path), clip);
  return clip;
}

// The pointer goes into voices_, so it is valid only until a voice is added or removed.
AudioSystem::Voice* AudioSystem::Find(VoiceId voice) {
  if (voice == 0) return nullptr;
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const { return const_cast<AudioSystem*>(this)->Find(voice); }

// Volumes multiply: settings 0.5, scale 0.5 and listener 0.8 give 0.2. The voice's own pause and
// the listener's stay separate, so lifting the listener pause does not resume a voice paused by
// itself. Only the Play kind can loop.
VoiceMix AudioSystem::MixOf(const Voice& voice) const {
  const VoiceSettings& s = voice.settings;
  return VoiceMix{.volume = s.mute ? 0.0f : s.volume * voice.volumeScale * listenerVolume_,
                  .pitch = s.pitch,
                  .loop = voice.kind == VoiceKind::Play && s.loop,
                  .paused = voice.paused || (listenerPause_ && !s.ignoreListenerPause)};
}

VoiceId AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings, VoiceKind kind,
                          float volumeScale, float time) {
  if (!clip) return 0;
  Voice voice{.id = nextVoice_++,
              .clip = clip,
              .settings = settings,
              .kind = kind,
              .volumeScale = volumeScale,
              .time = std::clamp(static_cast<double>(time), 0.0, static_cast<double>(clip->length()))};
  // Id 0 means "no voice", so a counter that wraps skips it.
  if (nextVoice_ == 0) nextVoice_ = 1;
  voices_.push_back(voice);
  backend().Start(voice.id, kind, clip, MixOf(voice), static_cast<float>(voice.time));
  return voice.id;
}

void AudioSystem::Remove(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  if (backend_) backend_->Stop(voice);
}

void AudioSystem::Stop(VoiceId voice) { Remove(voice); }

void AudioSystem::SetPaused(VoiceId id, bool paused) {
  Voice* voice = Find(id);
  if (!voice || voice->paused == paused) return;
  voice->paused = paused;
  backend().Update(id, MixOf(*voice));
}

void AudioSystem::Configure(VoiceId id, const VoiceSettings& settings) {
  Voice* voice = Find(id);
  if (!voice) return;
  voice->settings = settings;
  backend().Update(id, MixOf(*voice));
}

void AudioSystem::Seek(VoiceId id, float time) {
  Voice* voice = Find(id);
  if (!voice) return;
  // Out-of-range times land on the nearest end: in a 2 second clip, 5 becomes 2 and -1 becomes 0.
  voice->time = std::clamp(static_cast<double>(time), 0.0, static_cast<double>(voice->clip->length()));
  backend().Seek(id, static_cast<float>(voice->time));
}

bool AudioSystem::IsAlive(VoiceId voice) const { return Find(voice) != nullptr; }
bool AudioSystem::IsPaused(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->paused;
}
float AudioSystem::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->time) : 0.0f;
}

void AudioSystem::listenerVolume(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (clamped == listenerVolume_) return;
  listenerVolume_ = clamped;
  Remix();
}

void AudioSystem::listenerPause(bool value) {
  if (value == listenerPause_) return;
  listenerPause_ = value;
  Remix();
}

void AudioSystem::Remix() {
  // Play creates the back end, so without one there are no voices to update.
  if (!backend_) return;
  for (const Voice& voice : voices_) backend_->Update(voice.id, MixOf(voice));
}

void AudioSystem::Present(float unscaledDeltaTime) {
  ended_.clear();
  for (Voice& voice : voices_) {
    // Asks the combined mix, so a listener pause also freezes the clock.
    if (MixOf(voice).paused) continue;
    const double length = voice.clip->length();
    // A negative pitch counts as 0: the voice stands still instead of running backwards.
    voice.time += static_cast<double>(unscaledDeltaTime) * std::max(0.0f, voice.settings.pitch);
    if (voice.time < length) continue;
    // Looping keeps the overshoot: length 2, time 2.2 goes on at 0.2. The length check matters
    // because subtracting 0 would never finish.
    if (voice.kind == VoiceKind::Play && voice.settings.loop && length > 0) {
      while (voice.time >= length) voice.time -= length;
    } else {
      ended_.push_back(voice.id);
    }
  }
  // Removal waits until the walk is over, because erasing from voices_ inside it would invalidate
  // the loop.
  for (VoiceId id : ended_) Remove(id);
  if (backend_) backend_->Present();
}

}  // namespace engine
