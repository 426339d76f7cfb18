/*
 * Runs the objects that spells leave on the field, driven by engine callbacks: triggers and
 * particle collisions deal damage, while coroutines and frame timers decide when an object goes
 * off or disappears. The damage bonus is read from the shared BattleState at the moment of a hit,
 * so objects already placed follow its changes; the stun turret deals a fixed amount instead.
 * One-shot objects set a flag before acting, because a second callback can arrive before their
 * destruction takes effect.
 */
#include "battle/FieldSpells.h"

#include "battle/BattleState.h"
#include "battle/Enemy.h"
#include "battle/Foes.h"
#include "battle/WarriorAttack_1.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Time.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Quaternion.h"

namespace battle {

void Mine::RemapReferences(const engine::ObjectRemap& remap) { remap.Remap(explosionMine); }

void Mine::OnTriggerEnter(engine::Collider* other) {
  if (_spent) return;
  Enemy* enemy = other->gameObject()->GetComponent<Enemy>();
  if (enemy == nullptr) return;
  // Set before any damage, so a second enemy entering in the same frame finds the mine used up.
  _spent = true;
  if (explosionMine != nullptr) {
    explosionMine->transform()->position(transform()->position());
    explosionMine->Play(false);
  }
  enemy->TakeDamage(BattleState::Get().damage + 500, 0);
  engine::Destroy(gameObject());
}

void PoisonWrapper::Start() { StartCoroutine(Expire()); }

engine::Routine PoisonWrapper::Expire() {
  co_await engine::WaitForSeconds{40};
  // Switched off first: leaving the world tells the enemies inside that the field is gone.
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

// HurtFoe returns false for null as well, hence the null test before the warrior lookup. Only
// enemies and bosses get the bonus: with damage 1000 and a bonus of 20 an enemy takes 1020, a
// warrior 1000.
void ParticleCollisionDamage::OnParticleCollision(engine::GameObject* other) {
  if (HurtFoe(other, damage + BattleState::Get().damage)) return;
  if (!isBomber || other == nullptr) return;
  if (WarriorAttack_1* warrior = other->GetComponent<WarriorAttack_1>()) warrior->TakeDamage(damage);
}

void StunDetected::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(_boxCollider);
  remap.Remap(particleMissile);
  remap.Remap(_ps);
}

void StunDetected::Awake() {
  if (_boxCollider == nullptr) _boxCollider = GetComponent<engine::Collider>();
}

void StunDetected::OnTriggerEnter(engine::Collider* other) {
  if (_isActive) return;
  Enemy* enemy = other->gameObject()->GetComponent<Enemy>();
  if (enemy == nullptr || enemy->isdead) return;
  _triggerEnemy = enemy;
  if (particleMissile != nullptr) {
    // The aim is taken once, at the lock; Update does not turn the effect after a moving enemy.
    const base::Vector3 way = enemy->transform()->position() - particleMissile->transform()->position();
    particleMissile->transform()->localEulerAngles(engine::Quaternion::LookRotation(way).eulerAngles());
    particleMissile->Play(false);
  }
  if (_boxCollider != nullptr) _boxCollider->enabled(false);
  _isActive = true;
}

// Releases the target and switches the collider back on; without that no further enemy could
// trigger a lock.
void StunDetected::Idle() {
  _isActive = false;
  _triggerEnemy = nullptr;
  if (_boxCollider != nullptr) _boxCollider->enabled(true);
  if (particleMissile != nullptr) particleMissile->Stop(false);
}

void StunDetected::Update() {
  if (!_isActive) return;
  Enemy* enemy = _triggerEnemy.get();
  // The reference turns null once the enemy is destroyed; isdead covers one that has died but
  // still exists.
  if (enemy == nullptr || enemy->isdead) {
    Idle();
    return;
  }
  _timer -= engine::Time::deltaTime();
  if (_timer <= 0) {
    enemy->TakeDamage(15, 0);
    // Restarts from 0.2 and drops the overshoot, so a frame deals one hit at most: with 0.15
    // second frames the timer goes 0.2, 0.05, -0.1 and hits come 0.3 seconds apart.
    _timer = 0.2f;
  }
}

void BombWrapper::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(boolParticle);
  remap.Remap(camera);
}

void BombWrapper::Start() { StartCoroutine(Timer()); }

engine::Routine BombWrapper::Timer() {
  co_await engine::WaitForSeconds{15};
  Explode();
}

void BombWrapper::Explode() {
  // The timer and a tap can both get here; the first one wins.
  if (_exploded) return;
  _exploded = true;
  if (boolParticle != nullptr) {
    // Out of the bomb first: the explosion outlives it.
    boolParticle->transform()->SetParent(nullptr, true);
    boolParticle->transform()->position(transform()->position() + base::Vector3{0, 1.2f, 0});
    boolParticle->SetActive(true);
    if (auto* effect = boolParticle->GetComponent<engine::ParticleSystem>()) effect->Play(false);
    engine::Destroy(boolParticle, 6);
  }
  audioSource.Play();
  engine::Destroy(gameObject());
}

void BombParticle::OnTriggerEnter(engine::Collider* other) {
  HurtFoe(other->gameObject(), BattleState::Get().damage + 150);
}

void SpellTranslate::Update() {
  engine::Transform* self = transform();
  const base::Vector3 here = self->position();
  const base::Vector3 way = point - here;
  const float distance = way.Length();
  const float step = speed * engine::Time::deltaTime();
  // Lands exactly on the point when the step would reach it, which also avoids dividing by zero.
  // Otherwise it moves a fraction of the way: speed 8 and a 0.05 second frame give a step of 0.4,
  // a fifth of a distance of 2.
  self->position(distance <= step || distance <= 0 ? point : here + way * (step / distance));
  if (self->position().x > 40) engine::Destroy(gameObject());
}

void BombDropper::Update() {
  const base::Vector3 here = transform()->position();
  // The timer stands still outside the drop range. It starts at 0, so the first bomb falls on the
  // first frame inside.
  if (bomb == nullptr || here.x < dropFromX || here.x > dropToX) return;
  _timer -= engine::Time::deltaTime();
  if (_timer > 0) return;
  _timer = interval;
  engine::GameObject* dropped = engine::Instantiate(*bomb);
  dropped->transform()->position({here.x, 0, here.z});
  dropped->SetActive(true);
}

}  // namespace battle
