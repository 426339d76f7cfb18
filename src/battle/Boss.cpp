/*
 * Runs a boss by two clocks: a coroutine decides about every 0.9 seconds whether a warrior is near
 * enough to fight, and Update acts on that each frame by attacking or walking. Trigger contacts
 * supply the warrior in AttackTarget; with none, the boss heads for Target. TakeDamage ends it,
 * pays the wallet and tells the quest manager. Target, wallet and quest manager may be null, and
 * their step is then skipped.
 */
#include "battle/Boss.h"

#include <string>

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/QuestManager.h"
#include "battle/WarriorAttack_1.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Text.h"

namespace battle {

namespace {
const int32_t kAttack0 = engine::Animator::StringToHash("attack0");
const int32_t kRun0 = engine::Animator::StringToHash("run0");
constexpr float kAgroDistance = 3;
}  // namespace

void Boss::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(canvasElement);
  remap.Remap(_animator);
  remap.Remap(healthDisplayText);
  remap.Remap(_deadParticles);
  remap.Remap(_AttackParticle);
  remap.Remap(_SkinnedMeshRenderer);
  remap.Remap(_agent);
  remap.Remap(tapParticleDamage);
  remap.Remap(_boxCollider);
}

void Boss::Awake() { currentAttackTimer = 0.5f; }

void Boss::Start() {
  if (_boxCollider == nullptr) _boxCollider = GetComponent<engine::Collider>();
  if (_questManager != nullptr) _questManager->TempCouner(1);
  WalkTo(Target);
  _startHealth = _health;
  ShowHealth();
  StartCoroutine(CheckRoutine());
}

engine::Routine Boss::CheckRoutine() {
  AgroCheck();
  co_await engine::WaitForSeconds{0.8f};
  for (;;) {
    // Off and on again: the warriors standing inside are reported again.
    if (_boxCollider != nullptr) _boxCollider->enabled(false);
    co_await engine::WaitForSeconds{0.1f};
    // A boss killed during the 0.1 second gap keeps its collider off.
    if (_boxCollider != nullptr && !isdead) _boxCollider->enabled(true);
    AgroCheck();
    co_await engine::WaitForSeconds{0.8f};
  }
}

// A living target less than 3 units away is fought, so 2.9 attacks and exactly 3 keeps walking. A
// target out of range is walked to, and without one the boss goes to Target.
void Boss::AgroCheck() {
  WarriorAttack_1* target = AttackTarget.get();
  if (target != nullptr && !target->isdead &&
      (target->transform()->position() - transform()->position()).Length() < kAgroDistance) {
    _isAttack = true;
    return;
  }
  _isAttack = false;
  if (isdead) return;
  WalkTo(target != nullptr ? target->transform() : Target);
  SetRun(true);
}

void Boss::WalkTo(engine::Transform* target) {
  if (_agent == nullptr || target == nullptr) return;
  // The destination is the target's position at the moment the target changes: repeated calls for
  // the same one set no new path and do not follow it if it moves.
  if (_walkingTo != target) {
    _agent->SetDestination(target->position());
    _walkingTo = target;
  }
  _agent->isStopped(false);
}

void Boss::SetRun(bool value) {
  if (_animator != nullptr && _animator->GetBool(kRun0) != value) _animator->SetBool(kRun0, value);
}

void Boss::Update() {
  const float dt = engine::Time::deltaTime();
  if (_flashing) {
    _flashTimer -= dt;
    if (_flashTimer <= 0) {
      _flashing = false;
      if (_SkinnedMeshRenderer != nullptr && _enemyMaterial[0]) _SkinnedMeshRenderer->sharedMaterial(_enemyMaterial[0]);
    }
  }
  // The blow lands 0.4 seconds after the attack trigger. AttackTarget is read again here, so
  // whoever it holds by then takes the damage, and a null one drops the blow without particles.
  if (_blowPending) {
    _blowTimer -= dt;
    if (_blowTimer <= 0) {
      _blowPending = false;
      if (WarriorAttack_1* target = AttackTarget.get()) {
        target->TakeDamage(_attack);
        if (_AttackParticle != nullptr) _AttackParticle->Play(false);
      }
    }
  }
  WarriorAttack_1* target = AttackTarget.get();
  if (_isAttack && target != nullptr && !target->isdead) {
    // The timer runs down only while attacking: from Awake's 0.5 the first attack starts after
    // half a second of fighting, the following ones _attackTimer apart.
    if (currentAttackTimer <= 0) {
      if (_animator != nullptr) _animator->SetTrigger(kAttack0);
      currentAttackTimer = _attackTimer;
      _blowPending = true;
      _blowTimer = 0.4f;
    } else {
      currentAttackTimer -= dt;
    }
    if (!isdead) {
      SetRun(false);
      if (_agent != nullptr) _agent->isStopped(true);
    }
  }
  target = AttackTarget.get();
  if (target != nullptr && target->isdead) AttackTarget = nullptr;
  if (!AttackTarget && !isdead) {
    WalkTo(Target);
    SetRun(true);
  }
}

void Boss::OnTriggerEnter(engine::Collider* other) {
  WarriorAttack_1* warrior = other->gameObject()->GetComponent<WarriorAttack_1>();
  if (warrior == nullptr) return;
  AttackTarget = warrior;
  // Cleared so that WalkTo sets a destination even if this warrior was already the one walked to.
  _walkingTo = nullptr;
  AgroCheck();
  if (!isdead && _agent != nullptr) {
    _agent->SetDestination(warrior->transform()->position());
    _walkingTo = warrior->transform();
  }
}

void Boss::ShowHealth() {
  if (healthDisplayText != nullptr) healthDisplayText->text(std::to_string(_health));
}

void Boss::TakeDamage(int32_t damage, int32_t type) {
  if (isdead) return;
  ShowHealth();
  _health -= damage;
  if (_SkinnedMeshRenderer != nullptr && _enemyMaterial[1]) _SkinnedMeshRenderer->sharedMaterial(_enemyMaterial[1]);
  _flashing = true;
  _flashTimer = 0.2f;
  if (_health <= 0) {
    if (_deadParticles != nullptr) _deadParticles->Play(false);
    // A tap kill (type 5) leaves the live count as it was.
    if (type <= 1) {
      if (_questManager != nullptr) _questManager->TempCouner(-1);
      if (tapParticleDamage != nullptr) tapParticleDamage->Play(false);
    }
    BattleState::Get().countUnit += 1;
    if (_wallet != nullptr) _wallet->SetMoney(2);
    if (_boxCollider != nullptr) _boxCollider->enabled(false);
    if (_agent != nullptr) {
      _agent->isStopped(true);
      _agent->enabled(false);
    }
    if (_SkinnedMeshRenderer != nullptr) _SkinnedMeshRenderer->enabled(false);
    // Overkill is hidden from the label: 10 health and 15 damage give -5, shown as 0.
    _health = 0;
    if (_questManager != nullptr) _questManager->BossDead();
    // The object lives 2 seconds more and Update still runs on it; isdead keeps it from walking
    // and from taking damage again.
    engine::Destroy(gameObject(), 2);
    if (coinPickup != nullptr) {
      engine::GameObject* coin = engine::Instantiate(*coinPickup);
      coin->transform()->position(transform()->position());
      coin->SetActive(true);
    }
    isdead = true;
  }
  ShowHealth();
}

}  // namespace battle
