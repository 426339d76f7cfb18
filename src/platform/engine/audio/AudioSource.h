// A component that plays clips through its Runtime's audio system: one main voice (Play,
// Stop, Pause, UnPause, time) and any number of one-shots that mix over it.
// Disabling it, deactivating its object or destroying it stops what it plays.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/audio/AudioBackend.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void clip(std::shared_ptr<const AudioClip> value);
  float volume() const { return settings_.volume; }
  void volume(float value);
  float pitch() const { return settings_.pitch; }
  void pitch(float value);
  bool loop() const { return settings_.loop; }
  void loop(bool value);
  bool mute() const { return settings_.mute; }
  void mute(bool value);
  // Plays on while the listener is paused.
  bool ignoreListenerPause() const { return settings_.ignoreListenerPause; }
  void ignoreListenerPause(bool value);
  // Plays its clip when the component comes to life (instantiated or added) with a clip set.
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool value) { playOnAwake_ = value; }
  // Kept for the scene's designer; the mixers here apply no effects.
  bool bypassEffects() const { return bypassEffects_; }
  void bypassEffects(bool value) { bypassEffects_ = value; }
  bool bypassListenerEffects() const { return bypassListenerEffects_; }
  void bypassListenerEffects(bool value) { bypassListenerEffects_ = value; }
  bool bypassReverbZones() const { return bypassReverbZones_; }
  void bypassReverbZones(bool value) { bypassReverbZones_ = value; }

  // Starts the clip from the beginning (from `time` if it was set while stopped).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays the clip once over whatever plays; does not touch the main voice.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // The main voice or a one-shot is playing and not paused by Pause.
  bool isPlaying() const;
  // Seconds into the main voice's clip.
  float time() const;
  void time(float seconds);

 private:
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnEnabledChanged() override;
  void OnBeingDestroyed() override;
  void Reconfigure();
  void DropEndedShots() const;
  bool CanPlay() const;

  std::shared_ptr<const AudioClip> clip_;
  VoiceSettings settings_;
  bool playOnAwake_ = true;
  bool bypassEffects_ = false;
  bool bypassListenerEffects_ = false;
  bool bypassReverbZones_ = false;
  bool awoken_ = false;
  bool paused_ = false;
  float pendingTime_ = 0;
  VoiceId voice_ = 0;
  mutable std::vector<VoiceId> shots_;
};

}  // namespace engine
