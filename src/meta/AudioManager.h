// The game scene's effect player: the designer's array of effects, played by index, and a
// mute switch. Each effect is a recorded cue (the engine has no audio source yet).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace meta {

class AudioManager : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  // Plays effect `index` from its start; an index outside the array is ignored.
  void SFXPlay(int32_t index);
  void MuteAudio(bool mute) { _muted = mute; }
  bool muted() const { return _muted; }
  int32_t plays(int32_t index) const;

  std::vector<battle::SoundCue> Sfx;

 private:
  bool _muted = false;
};

// Starts the scene's music after a delay.
class MusicDelay : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void StartMusic() { StartCoroutine(Play()); }

  float _delayTimer = 1;
  battle::SoundCue _auidoSource{"music"};

 private:
  engine::Routine Play();
};

}  // namespace meta
