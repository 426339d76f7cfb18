// A boss: walks to the castle, fights warriors with a delayed blow, shows its health on a
// floating label and leaves a tappable coin when it dies.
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
class Text;
class Transform;
}  // namespace engine

namespace battle {

class GameWallet;
class QuestManager;
class WarriorAttack_1;

class Boss : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // `type` 5 is a tap.
  void TakeDamage(int32_t damage, int32_t type);

  const Lifeline& lifeline() const { return _lifeline; }

  engine::GameObject* canvasElement = nullptr;
  engine::Animator* _animator = nullptr;
  engine::Text* healthDisplayText = nullptr;
  engine::ParticleSystem* _deadParticles = nullptr;
  engine::ParticleSystem* _AttackParticle = nullptr;
  int32_t _health = 0;
  int32_t _attack = 0;
  float _attackTimer = 1;
  engine::GameObject* coinPickup = nullptr;
  engine::Renderer* _SkinnedMeshRenderer = nullptr;
  std::array<std::shared_ptr<engine::Material>, 2> _enemyMaterial;
  LiveRef<WarriorAttack_1> AttackTarget;
  engine::NavMeshAgent* _agent = nullptr;
  float currentAttackTimer = 0.5f;
  engine::Transform* Target = nullptr;
  QuestManager* _questManager = nullptr;
  bool isdead = false;
  GameWallet* _wallet = nullptr;
  engine::ParticleSystem* tapParticleDamage = nullptr;
  engine::Collider* _boxCollider = nullptr;
  bool _isAttack = false;
  int32_t _startHealth = 0;

 private:
  engine::Routine CheckRoutine();
  void AgroCheck();
  void WalkTo(engine::Transform* target);
  void SetRun(bool value);
  void ShowHealth();

  Lifeline _lifeline;
  // The delayed blow and the hit flash, timed in Update.
  float _blowTimer = 0;
  bool _blowPending = false;
  float _flashTimer = 0;
  bool _flashing = false;
  const engine::Transform* _walkingTo = nullptr;
};

}  // namespace battle
