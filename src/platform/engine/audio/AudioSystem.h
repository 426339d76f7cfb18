// The audio of one Runtime: the voices of every audio source with their position on the
// engine's unscaled clock, the listener (volume, pause), the clips loaded from the assets
// folder, and the back end that renders them. Pumped once a frame in the presentation slot.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioBackend.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the back end; voices playing go on in the new one. Tests hand in the recording one.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  // The back end: the null one unless a device back end was handed in (the desktop window opens
  // SDL2_mixer), so headless runs never touch a sound device.
  AudioBackend& backend();

  // "audio/click" loads assets/audio/click.wav; cached by path; null when missing or unreadable.
  std::shared_ptr<AudioClip> LoadClip(std::string_view path);

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings, VoiceKind kind,
               float volumeScale = 1, float time = 0);
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);
  void Configure(VoiceId voice, const VoiceSettings& settings);
  void Seek(VoiceId voice, float time);
  bool IsAlive(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // Seconds into the clip; 0 for no voice.
  float Time(VoiceId voice) const;

  float listenerVolume() const { return listenerVolume_; }
  void listenerVolume(float value);
  bool listenerPause() const { return listenerPause_; }
  void listenerPause(bool value);

  // Advances every unpaused voice by dt × pitch; a clip that is not looping ends at its length.
  void Present(float unscaledDeltaTime);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    VoiceKind kind = VoiceKind::Play;
    float volumeScale = 1;
    double time = 0;
    bool paused = false;
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  VoiceMix MixOf(const Voice& voice) const;
  void Remix();
  void Remove(VoiceId voice);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<VoiceId> ended_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  VoiceId nextVoice_ = 1;
  float listenerVolume_ = 1;
  bool listenerPause_ = false;
};

}  // namespace engine
