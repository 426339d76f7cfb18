// The objects spells put on the field: the mine, the poison field, damaging particles, the
// stun turret, bombs and their explosion, and flying objects.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/LiveRef.h"
#include "battle/SoundCue.h"
#include "platform/base/Vector3.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace battle {

class Enemy;

// Set off by the first enemy entering it: that enemy takes the damage bonus + 500.
class Mine : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::ParticleSystem* explosionMine = nullptr;

 private:
  bool _spent = false;
};

// Poisons the enemies inside it (the enemy does the counting) and goes after 40 seconds.
class PoisonWrapper : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

  int32_t damage = 10;  // not read: the poison damage is the enemy's

 private:
  engine::Routine Expire();
};

// On damaging particle systems: each particle hitting an enemy or boss deals damage + bonus;
// with isBomber a warrior hit takes damage.
class ParticleCollisionDamage : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void OnParticleCollision(engine::GameObject* other) override;

  int32_t damage = 1000;
  bool isBomber = false;
};

// A stun turret: locks the first enemy entering it and deals 15 every 0.2 seconds.
class StunDetected : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Collider* _boxCollider = nullptr;
  engine::ParticleSystem* particleMissile = nullptr;
  engine::ParticleSystem* _ps = nullptr;
  float _timer = 0;
  bool _isActive = false;
  LiveRef<Enemy> _triggerEnemy;

 private:
  void Idle();
};

// A bomb: explodes 15 seconds after it appears, or at once when tapped.
class BombWrapper : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;
  void Start() override;
  void OnMouseDown() override { Explode(); }

  void Explode();

  engine::GameObject* boolParticle = nullptr;
  SoundCue audioSource{"bomb"};
  engine::GameObject* camera = nullptr;  // taken, not used

 private:
  engine::Routine Timer();
  bool _exploded = false;
};

// The explosion of a bomb: an enemy or boss entering it takes the damage bonus + 150.
class BombParticle : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void OnTriggerEnter(engine::Collider* other) override;
};

// Flies towards `point` at `speed`; gone once past x 40.
class SpellTranslate : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;

  base::Vector3 point;
  float speed = 8;
};

// The bomber plane's bomb drop: a copy of `bomb` below the plane every `interval` seconds.
class BombDropper : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;

  engine::GameObject* bomb = nullptr;
  float interval = 0.5f;
  float dropFromX = -14;
  float dropToX = 14;

 private:
  float _timer = 0;
};

}  // namespace battle
