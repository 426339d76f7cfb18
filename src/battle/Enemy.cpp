/*
 * Walks an enemy to Target, lets it fight warriors that touch its trigger, and puts all harm, from
 * poison to a bomber's own end, through TakeDamage, which calls Die once. Awake sets the stats and
 * Start the routines; PeriodicCheck decides _isAttack every 0.6 seconds and Update acts on it each
 * frame. The first hit flash to end stops the routines, after which only OnTriggerEnter renews
 * _isAttack.
 */
#include "battle/Enemy.h"

#include <string>

#include "battle/BattleState.h"
#include "battle/EnemyWarrior.h"
#include "battle/FieldSpells.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "battle/QuestManager.h"
#include "battle/RandomSpell.h"
#include "battle/WarriorAttack_1.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Renderer.h"

namespace battle {

namespace {
const int32_t kAttack0 = engine::Animator::StringToHash("attack0");
constexpr float kAgroDistance = 3;
}  // namespace

void Enemy::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(_animator);
  remap.Remap(_SkinnedMeshRenderer);
  remap.Remap(HatElement);
  remap.Remap(_agent);
  remap.Remap(_boxCollider);
}

void Enemy::Awake() {
  currentAttackTimer = 0.5f;
  if (_enemyWarrior) {
    const EnemyWarrior& stats = *_enemyWarrior;
    // The coefficient is a share added on top, cut to a whole number: 0.5 with 100 health gives
    // 150.
    _health = static_cast<int32_t>(healthCoef * static_cast<float>(stats.health) + static_cast<float>(stats.health));
    _attack = stats.attack;
    _attackTimer = stats.attackTimer;
    if (isBomber) {
      PlayerData* player = engine::FindObjectOfType<PlayerData>();
      const int32_t level = player != nullptr ? player->GetLevel() : 0;
      // Integer division: level 5 gives 5 / 2 + 1 = 3 times the health, while levels 0 and 1 leave
      // it as it is.
      _health *= level / 2 + 1;
    }
    if (stats.hat != nullptr && HatElement != nullptr) {
      _clone = engine::Instantiate(*stats.hat, HatElement);
      _clone->transform()->localPosition({});
      _clone->transform()->localScale(engine::Vector3::one());
      _clone->transform()->localEulerAngles({});
      _clone->SetActive(true);
    }
  }
  // Built once here because SetRun needs it each frame; runIndex 2 gives the parameter run2, so
  // runIndex must be set before Awake.
  _runHash = engine::Animator::StringToHash("run" + std::to_string(runIndex));
}

void Enemy::Start() {
  if (_questManager != nullptr) _questManager->TempCouner(1);
  WalkTo(Target);
  StartCoroutine(StartDelay());
  StartCoroutine(PeriodicCheck());
}

engine::Routine Enemy::StartDelay() {
  if (_animator != nullptr) _animator->enabled(false);
  // A random wait of up to 0.9 seconds puts enemies that start together out of step.
  co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.9f)};
  if (_animator != nullptr) _animator->enabled(true);
}

engine::Routine Enemy::PeriodicCheck() {
  for (;;) {
    AgroCheck();
    if (MainBuild::Isdead()) TakeDamage(1000, 0);
    co_await engine::WaitForSeconds{0.6f};
  }
}

void Enemy::AgroCheck() {
  WarriorAttack_1* target = AttackTarget.get();
  if (target != nullptr && !target->isdead &&
      (target->transform()->position() - transform()->position()).Length() < kAgroDistance) {
    _isAttack = true;
    // A bomber in range dies by its own damage, so 10000 has to cover its level-scaled health.
    if (isBomber) TakeDamage(10000, 0);
  } else {
    _isAttack = false;
  }
}

void Enemy::WalkTo(engine::Transform* target) {
  if (_agent == nullptr || target == nullptr) return;
  if (_walkingTo != target) {
    _agent->SetDestination(target->position());
    _walkingTo = target;
  }
  _agent->isStopped(false);
}

void Enemy::SetRun(bool value) {
  if (_animator != nullptr && _animator->GetBool(_runHash) != value) _animator->SetBool(_runHash, value);
}

void Enemy::Update() {
  const float dt = engine::Time::deltaTime();
  if (_flashing) {
    _flashTimer -= dt;
    if (_flashTimer <= 0) {
      _flashing = false;
      if (_SkinnedMeshRenderer != nullptr && _enemyMaterial[0]) _SkinnedMeshRenderer->sharedMaterial(_enemyMaterial[0]);
      // Ends PeriodicCheck too: from here on no distance check comes by itself, and _isAttack
      // keeps its value until a warrior enters the trigger.
      StopAllCoroutines();
    }
  }
  WarriorAttack_1* target = AttackTarget.get();
  if (_isAttack && target != nullptr && !target->isdead && !isStun) {
    if (currentAttackTimer <= 0) {
      if (_animator != nullptr) _animator->SetTrigger(kAttack0);
      target->TakeDamage(_attack);
      currentAttackTimer = _attackTimer;
      if (target->isdead) AttackTarget = nullptr;
    } else {
      currentAttackTimer -= dt;
    }
    if (!isdead) {
      SetRun(false);
      if (_agent != nullptr) _agent->isStopped(true);
    }
  }
  // Read again because the blow above may have cleared AttackTarget. With none left the enemy
  // turns back to Target in this same frame, unless stunned.
  target = AttackTarget.get();
  if (target != nullptr && target->isdead) AttackTarget = nullptr;
  if (!AttackTarget && !isdead && !isStun) {
    WalkTo(Target);
    SetRun(true);
  }
  if (isPoison) {
    // poisonTimer starts at 0, so the first dose falls at once and the next about a second later.
    // With the initial boost damage of 1 each dose is 11. Leaving the field does not reset the
    // timer.
    if (poisonTimer <= 0) {
      TakeDamage(BattleState::Get().damage + 10, 0);
      poisonTimer = 1;
    } else {
      poisonTimer -= dt;
    }
  }
}

void Enemy::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* object = other->gameObject();
  if (WarriorAttack_1* warrior = object->GetComponent<WarriorAttack_1>()) {
    if (isCoinMan) return;
    AttackTarget = warrior;
    _walkingTo = nullptr;
    AgroCheck();
    if (!isdead && _agent != nullptr) {
      _agent->SetDestination(warrior->transform()->position());
      _walkingTo = warrior->transform();
    }
  } else if (object->GetComponent<PoisonWrapper>() != nullptr) {
    isPoison = true;
    _poisonVolume = other;
  }
}

void Enemy::OnTriggerExit(engine::Collider* other) {
  // A field being destroyed may have lost its PoisonWrapper already: its volume is known.
  if (other == _poisonVolume || other->gameObject()->GetComponent<PoisonWrapper>() != nullptr) {
    isPoison = false;
    _poisonVolume = nullptr;
  }
}

void Enemy::TakeDamage(int32_t damage, int32_t type) {
  _health -= damage;
  if (_SkinnedMeshRenderer != nullptr && _enemyMaterial[1]) _SkinnedMeshRenderer->sharedMaterial(_enemyMaterial[1]);
  // One flash at a time: the first to end stops the others with every other routine.
  if (!_flashing) {
    _flashing = true;
    _flashTimer = 0.2f;
  }
  // Health goes on falling after death, and isdead keeps Die from paying twice.
  if (_health > 0 || isdead) return;
  Die(type);
}

void Enemy::Die(int32_t type) {
  BattleState& state = BattleState::Get();
  if (_questManager != nullptr) _questManager->TempCouner(-1);
  state.countUnit += 1;
  if (_randomSpell != nullptr) _randomSpell->RandomSpellProgess();
  if (!state.Isdead && _wallet != nullptr) {
    // With the initial values a kill pays 0.4 * 1 = 0.4; a bonus of 3 makes it 1.2.
    _wallet->SetMoney(state.MoneyForKill * static_cast<float>(state.MoneyBonusX));
  }
  if (_boxCollider != nullptr) _boxCollider->enabled(false);
  if (SkeletDead != nullptr) {
    // For a bomber SkeletDead is played where it is; for others it is a template, copied to the
    // place of death and removed after 3 seconds.
    if (isBomber) {
      if (auto* effect = SkeletDead->GetComponent<engine::ParticleSystem>()) effect->Play(false);
    } else {
      engine::GameObject* effect = engine::Instantiate(*SkeletDead);
      effect->transform()->position(transform()->position());
      effect->SetActive(true);
      engine::Destroy(effect, 3);
    }
  } else if (DeadParticles != nullptr) {
    DeadParticles->transform()->position(transform()->position());
    DeadParticles->Play(false);
  }
  if (_agent != nullptr) {
    _agent->isStopped(true);
    _agent->enabled(false);
  }
  if (_SkinnedMeshRenderer != nullptr) _SkinnedMeshRenderer->enabled(false);
  if (type == 1 && _questManager != nullptr) _questManager->TapKilled(1);
  // The object stays 2 seconds with its agent off, so Update must check isdead before it touches
  // the agent.
  engine::Destroy(gameObject(), 2);
  isdead = true;
}

}  // namespace battle
