// The mortar: fires its shell effect (whose particles carry the damage) every attackTImer
// seconds while the run is in progress; the first shot after 8 to 10 seconds.
#pragma once

#include <memory>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace battle {

class Mortira : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void Start() override;
  void Update() override;

  float attackTImer = 6;
  engine::ParticleSystem* particle = nullptr;
  engine::Animator* _animator = nullptr;
  SoundCue _audioSource{"mortar"};
  float _timer = 0;
};

// A fire thrower: its flame's particles deal the damage bonus + 1 to each enemy or boss hit.
class FiremanCombat : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void Start() override;
  void OnParticleCollision(engine::GameObject* other) override;

  engine::Animator* _animator = nullptr;

 private:
  engine::Routine EnableAnimator();
};

// A bayonet: an enemy or boss entering it takes the damage bonus + 15.
class Bayonet : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace battle
