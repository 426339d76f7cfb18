/*
 * Drives the mortar's timed shots and passes hits by flames and bayonets to HurtFoe with the
 * current damage bonus. The mortar itself only starts its effect, animation and sound.
 */
#include "battle/Mortira.h"

#include "battle/BattleState.h"
#include "battle/Foes.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"

namespace battle {

void Mortira::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(particle);
  remap.Remap(_animator);
}

void Mortira::Start() { _timer = engine::Random::Range(8.0f, 10.0f); }

void Mortira::Update() {
  // The reload time counts down only while the run is in progress, so a pause delays the next
  // shot.
  if (!BattleState::Get().IsGame) return;
  if (_timer <= 0) {
    if (particle != nullptr) particle->Play(false);
    if (_animator != nullptr) _animator->SetTrigger("attack");
    _audioSource.Play();
    _timer = attackTImer;
  } else {
    _timer -= engine::Time::deltaTime();
  }
}

void FiremanCombat::RemapReferences(const engine::ObjectRemap& remap) { remap.Remap(_animator); }

void FiremanCombat::Start() { StartCoroutine(EnableAnimator()); }

engine::Routine FiremanCombat::EnableAnimator() {
  if (_animator != nullptr) _animator->enabled(false);
  // The random wait of up to 0.7 seconds puts fire throwers that start together out of step.
  co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.7f)};
  if (_animator != nullptr) _animator->enabled(true);
}

// Called per particle hit, so a long burn adds up from small amounts.
void FiremanCombat::OnParticleCollision(engine::GameObject* other) { HurtFoe(other, BattleState::Get().damage + 1); }

void Bayonet::OnTriggerEnter(engine::Collider* other) { HurtFoe(other->gameObject(), BattleState::Get().damage + 15); }

}  // namespace battle
