/*
 * Turns component calls into voices of the current Runtime's audio system and keeps only their
 * ids: voice_ for the main voice, shots_ for one-shots. Settings go along with each new voice, and
 * Reconfigure sends later changes to those already held. paused_ covers the whole source, while
 * pendingTime_ holds a start position until Play uses it.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioSystem.h"

namespace engine {
namespace {

AudioSystem& Audio() { return Runtime::Current().audio(); }

}  // namespace

// Voices, pause and awoken_ are not copied, so the copy starts silent and can play on awake
// itself.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      settings_(other.settings_),
      playOnAwake_(other.playOnAwake_),
      bypassEffects_(other.bypassEffects_),
      bypassListenerEffects_(other.bypassListenerEffects_),
      bypassReverbZones_(other.bypassReverbZones_) {}

AudioSource::~AudioSource() {
  // Stop reaches the audio system through the current Runtime, so it is skipped when there is
  // none.
  if (Runtime::HasCurrent() && (voice_ != 0 || !shots_.empty())) Stop();
}

void AudioSource::clip(std::shared_ptr<const AudioClip> value) {
  if (value == clip_) return;
  if (voice_ != 0) {
    Audio().Stop(voice_);
    voice_ = 0;
  }
  clip_ = std::move(value);
  // A start position set for the old clip does not carry over; one-shots play on.
  pendingTime_ = 0;
}

void AudioSource::volume(float value) {
  settings_.volume = std::clamp(value, 0.0f, 1.0f);
  Reconfigure();
}
void AudioSource::pitch(float value) {
  settings_.pitch = value;
  Reconfigure();
}
void AudioSource::loop(bool value) {
  settings_.loop = value;
  Reconfigure();
}
void AudioSource::mute(bool value) {
  settings_.mute = value;
  Reconfigure();
}
void AudioSource::ignoreListenerPause(bool value) {
  settings_.ignoreListenerPause = value;
  Reconfigure();
}

void AudioSource::Reconfigure() {
  if (voice_ == 0 && shots_.empty()) return;
  AudioSystem& audio = Audio();
  audio.Configure(voice_, settings_);
  for (VoiceId shot : shots_) audio.Configure(shot, settings_);
}

bool AudioSource::CanPlay() const { return gameObject() != nullptr && isActiveAndEnabled(); }

void AudioSource::Play() {
  if (!CanPlay()) return;
  AudioSystem& audio = Audio();
  if (voice_ != 0) audio.Stop(voice_);
  voice_ = audio.Play(clip_, settings_, VoiceKind::Play, 1, pendingTime_);
  pendingTime_ = 0;
  // The pause is shared, so clearing it for the main voice must also release the one-shots, or
  // they would stay held while paused_ says otherwise.
  if (paused_) {
    paused_ = false;
    for (VoiceId shot : shots_) audio.SetPaused(shot, false);
  }
}

void AudioSource::Stop() {
  AudioSystem& audio = Audio();
  audio.Stop(voice_);
  voice_ = 0;
  for (VoiceId shot : shots_) audio.Stop(shot);
  shots_.clear();
  paused_ = false;
  pendingTime_ = 0;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  AudioSystem& audio = Audio();
  audio.SetPaused(voice_, true);
  for (VoiceId shot : shots_) audio.SetPaused(shot, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioSystem& audio = Audio();
  audio.SetPaused(voice_, false);
  for (VoiceId shot : shots_) audio.SetPaused(shot, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  DropEndedShots();
  const VoiceId shot = Audio().Play(clip, settings_, VoiceKind::OneShot, volumeScale);
  if (shot != 0) shots_.push_back(shot);
}

// Voices can end without the source being told, so dead ids are pruned on demand; shots_ is
// mutable to let isPlaying do this.
void AudioSource::DropEndedShots() const {
  if (shots_.empty()) return;
  const AudioSystem& audio = Audio();
  std::erase_if(shots_, [&audio](VoiceId shot) { return !audio.IsAlive(shot); });
}

bool AudioSource::isPlaying() const {
  if (paused_ || !Runtime::HasCurrent()) return false;
  DropEndedShots();
  return Audio().IsAlive(voice_) || !shots_.empty();
}

float AudioSource::time() const {
  const AudioSystem& audio = Audio();
  // Once the clip has ended by itself this reads pendingTime_, which Play set to 0.
  return audio.IsAlive(voice_) ? audio.Time(voice_) : pendingTime_;
}

void AudioSource::time(float seconds) {
  AudioSystem& audio = Audio();
  if (audio.IsAlive(voice_)) {
    audio.Seek(voice_, seconds);
  } else {
    // Setting 2.5 while stopped makes the next Play start there, and the one after it at 0.
    pendingTime_ = std::max(0.0f, seconds);
  }
}

void AudioSource::OnAttached() {
  // An object that is already active takes the same path as one being activated; an inactive one
  // waits for OnActiveChanged.
  if (gameObject()->activeInHierarchy()) OnActiveChanged(true);
}

void AudioSource::OnActiveChanged(bool active) {
  if (!active) {
    Stop();
    return;
  }
  if (awoken_) return;
  // Set before the clip is checked, so the first activation is the only chance to play on awake,
  // even if no clip was set then.
  awoken_ = true;
  if (playOnAwake_ && clip_ && CanPlay()) Play();
}

void AudioSource::OnEnabledChanged() {
  // Enabling again does not resume playback; Play must be called.
  if (!enabled()) Stop();
}

void AudioSource::OnBeingDestroyed() { Stop(); }

}  // namespace engine
