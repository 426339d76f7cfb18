// An enemy: walks to the castle on its navigation agent, stops to fight a warrior that comes
// close, takes damage from every source, flashes when hit and pays when it dies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/LiveRef.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Material;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace battle {

class GameWallet;
class QuestManager;
class RandomSpell;
class WarriorAttack_1;
struct EnemyWarrior;

class Enemy : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // The only way to hurt an enemy; `type` 1 would count a tap kill.
  void TakeDamage(int32_t damage, int32_t type);

  const Lifeline& lifeline() const { return _lifeline; }
  int32_t health() const { return _health; }

  engine::ParticleSystem* DeadParticles = nullptr;
  std::shared_ptr<const EnemyWarrior> _enemyWarrior;
  engine::Animator* _animator = nullptr;
  engine::GameObject* SkeletDead = nullptr;
  engine::Renderer* _SkinnedMeshRenderer = nullptr;
  std::array<std::shared_ptr<engine::Material>, 2> _enemyMaterial;
  engine::Transform* HatElement = nullptr;
  float healthCoef = 0;
  engine::NavMeshAgent* _agent = nullptr;
  float currentAttackTimer = 0.5f;
  float poisonTimer = 0;
  engine::Transform* Target = nullptr;
  LiveRef<WarriorAttack_1> AttackTarget;
  GameWallet* _wallet = nullptr;
  RandomSpell* _randomSpell = nullptr;
  QuestManager* _questManager = nullptr;
  bool isStop = false;
  bool isdead = false;
  engine::GameObject* _clone = nullptr;
  bool isStun = false;
  bool isPoison = false;
  int32_t _health = 0;
  int32_t _attack = 0;
  float _attackTimer = 1;
  bool isBomber = false;
  bool isCoinMan = false;
  bool _isAttack = false;
  int32_t runIndex = 0;
  engine::Collider* _boxCollider = nullptr;

 private:
  engine::Routine StartDelay();
  engine::Routine PeriodicCheck();
  void AgroCheck();
  void WalkTo(engine::Transform* target);
  void SetRun(bool value);
  void Die(int32_t type);

  Lifeline _lifeline;
  int32_t _runHash = 0;
  // Time left of the hit flash; at 0 the flash ends and every routine of this enemy stops.
  float _flashTimer = 0;
  bool _flashing = false;
  const engine::Transform* _walkingTo = nullptr;
  // The poison field's volume last entered (compared, never read).
  const engine::Collider* _poisonVolume = nullptr;
};

}  // namespace battle
