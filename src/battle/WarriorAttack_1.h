// A warrior of one of the two lines: stands still, hits the enemy or boss in its trigger
// volume, dies when its health runs out and comes back through a full stats restore.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/LiveRef.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class BoxCollider;
class CapsuleCollider;
class Collider;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace battle {

class Boss;
class Enemy;
struct SoundCue;

class WarriorAttack_1 : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // Applies a stats row: type 1 revives, type 0 returns from a rampage (not for the dead).
  void CheckStats(int32_t healthValue, int32_t attackValue, float attackTimerValue, int32_t type);
  void Rampage(float value);
  void UpgradeWarriors();
  void AddUnit();
  void UpgradeDelay();
  void TakeDamage(int32_t damage);
  void CheckWarriorAmmunition();

  const Lifeline& lifeline() const { return _lifeline; }

  int32_t id = 0;
  int32_t groupId = 0;
  int32_t warriorLevel = 0;
  int32_t warriorEnable = 0;
  bool _shoot = false;
  engine::Renderer* _skinMesh = nullptr;
  std::vector<std::shared_ptr<engine::Material>> _upgradeMaterials;
  std::array<engine::GameObject*, 4> _warriorAmmunition{};
  engine::ParticleSystem* _particleUpgrade = nullptr;
  engine::ParticleSystem* _psDead = nullptr;
  engine::ParticleSystem* _particle_Rampage = nullptr;
  engine::ParticleSystem* _particles = nullptr;
  engine::GameObject* _warriorsUpgrades = nullptr;
  engine::Animator* _animator = nullptr;
  float _health = 0;
  int32_t _attack = 0;
  float _attackTimer = 1;
  LiveRef<Enemy> _target;
  LiveRef<Boss> _targetBoss;
  float _startHealth = 0;
  int32_t _startAttack = 0;
  bool _isRampage = false;
  float currentAttackTimer = 0;
  bool isdead = false;
  SoundCue* _parentAudioSource = nullptr;
  engine::BoxCollider* _boxCollider = nullptr;
  engine::CapsuleCollider* _capsuleCollider = nullptr;

 private:
  void SetColliders(bool on);
  void Blow();
  void PlayEffect(engine::ParticleSystem* effect);

  Lifeline _lifeline;
  // The blow of the current swing lands when this runs out.
  float _blowTimer = 0;
  bool _blowPending = false;
};

}  // namespace battle
