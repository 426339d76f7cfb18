// The game scene's own effect player: the designer's audio sources played by index, and a
// switch that mutes every audio source of the scene.
//
// Indexes the game plays: 1 stun, 2 mine placed, 4 ice, 7 game started from the menu,
// 8 rampage multiplier up, 10 heal, 11 meteor, 12 bomber.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class AudioSource;
}

namespace Master {

class AudioManager : public engine::MonoBehaviour {
 public:
  AudioManager() = default;
  AudioManager(const AudioManager& other) : engine::MonoBehaviour(other), Sfx(other.Sfx) {}
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  // Plays the effect at that index from its start; an index the scene has no source for is logged.
  void SFXPlay(size_t index);
  // Sets the mute flag of every audio source now in the scene.
  void MuteAudio(bool mute);

  // Filled in the scene by the designer.
  std::vector<engine::AudioSource*> Sfx;

  const std::vector<engine::AudioSource*>& audios() const { return _audios; }

 private:
  std::vector<engine::AudioSource*> _audios;
};

}  // namespace Master
