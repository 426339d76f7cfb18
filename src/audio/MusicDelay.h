// Starts a scene's background music after a delay: `StartMusic` is bound in the scene.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace engine {
class AudioSource;
}

namespace Master {

class MusicDelay : public engine::MonoBehaviour {
 public:
  MusicDelay() = default;
  MusicDelay(const MusicDelay& other) : engine::MonoBehaviour(other), _delayTimer(other._delayTimer) {}
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void StartMusic();

  // Seconds (scaled time), set in the scene.
  float _delayTimer = 0;

 private:
  engine::Routine PlayAfterDelay();

  engine::AudioSource* _auidoSource = nullptr;
};

}  // namespace Master
