/*
 * Runs a warrior's fight frame by frame: a trigger entry stores a target, Update starts a swing
 * once the cooldown is spent, and Blow deals the damage a fraction of a second later. The
 * colliders are off during the swing and come back on in Blow unless the warrior has died
 * meanwhile. Death hides the model and stops new swings until CheckStats with type 1 or
 * UpgradeDelay clears isdead. Level and enabled flag are loaded from PlayerPrefs in Awake and
 * saved by UpgradeWarriors and AddUnit, keyed by the warrior's id.
 */
#include "battle/WarriorAttack_1.h"

#include <string>

#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "battle/SoundCue.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/rendering/Renderer.h"

namespace battle {

using engine::PlayerPrefs;

namespace {
// Update draws its index with Random::Range(0, 3), so a trigger added here needs that bound raised
// too.
const std::array<int32_t, 3> kAttackTriggers{engine::Animator::StringToHash("attack"),
                                             engine::Animator::StringToHash("attack1"),
                                             engine::Animator::StringToHash("attack2")};
}  // namespace

void WarriorAttack_1::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(_skinMesh);
  for (auto*& piece : _warriorAmmunition) remap.Remap(piece);
  remap.Remap(_particleUpgrade);
  remap.Remap(_psDead);
  remap.Remap(_particle_Rampage);
  remap.Remap(_particles);
  remap.Remap(_warriorsUpgrades);
  remap.Remap(_animator);
  remap.Remap(_boxCollider);
  remap.Remap(_capsuleCollider);
}

void WarriorAttack_1::Awake() {
  const std::string levelKey = "warriorLevel" + std::to_string(id);
  const std::string enableKey = "warriorEnable" + std::to_string(id);
  // A saved value wins over the one set on the object, which stays when nothing is saved. For id 7
  // the keys are warriorLevel7 and warriorEnable7, spelled just as in the two methods that save
  // them.
  if (PlayerPrefs::HasKey(levelKey)) warriorLevel = PlayerPrefs::GetInt(levelKey);
  if (PlayerPrefs::HasKey(enableKey)) warriorEnable = PlayerPrefs::GetInt(enableKey);
  if (_animator == nullptr && _warriorsUpgrades != nullptr) {
    _animator = _warriorsUpgrades->GetComponentInChildren<engine::Animator>(true);
  }
  if (_boxCollider == nullptr) _boxCollider = GetComponent<engine::BoxCollider>();
  if (_capsuleCollider == nullptr) _capsuleCollider = GetComponent<engine::CapsuleCollider>();
  if (warriorEnable > 0) SetColliders(true);
}

void WarriorAttack_1::Start() { CheckWarriorAmmunition(); }

void WarriorAttack_1::SetColliders(bool on) {
  if (_boxCollider != nullptr) _boxCollider->enabled(on);
  if (_capsuleCollider != nullptr) _capsuleCollider->enabled(on);
}

void WarriorAttack_1::PlayEffect(engine::ParticleSystem* effect) {
  if (effect != nullptr) effect->Play(false);
}

void WarriorAttack_1::CheckWarriorAmmunition() {
  if (warriorLevel >= 1 && warriorLevel <= 5 && _skinMesh != nullptr &&
      static_cast<size_t>(warriorLevel - 1) < _upgradeMaterials.size()) {
    _skinMesh->sharedMaterial(_upgradeMaterials[static_cast<size_t>(warriorLevel - 1)]);
  }
  auto set = [this](size_t piece, bool on) {
    if (_warriorAmmunition[piece] != nullptr) _warriorAmmunition[piece]->SetActive(on);
  };
  const int32_t step = warriorLevel <= 2 ? 0 : (warriorLevel - 1) / 2;  // 3,4 -> 1; 5,6 -> 2; 7,8 -> 3; 9,10 -> 4
  // Below id 34 two pieces can show together; from 34 on, one replaces another. At level 8 the
  // step is 7 / 2 = 3, giving pieces 1 and 2 for id 10 but only piece 2 for id 40. No case turns
  // off a higher piece, so the look relies on levels only rising.
  if (id < 34) {
    switch (step) {
      case 1: set(0, true); break;
      case 2: set(0, true), set(1, true); break;
      case 3: set(1, true), set(2, true), set(0, false); break;
      case 4: set(2, true), set(3, true), set(0, false), set(1, false); break;
      default: break;
    }
  } else {
    switch (step) {
      case 1: set(0, true); break;
      case 2: set(1, true), set(0, false); break;
      case 3: set(2, true), set(0, false), set(1, false); break;
      case 4: set(3, true), set(0, false), set(1, false), set(2, false); break;
      default: break;
    }
  }
}

void WarriorAttack_1::Update() {
  // Counted before the isdead check, so a swing begun before death still lands.
  if (_blowPending) {
    _blowTimer -= engine::Time::deltaTime();
    if (_blowTimer <= 0) Blow();
  }
  if (isdead) return;
  Enemy* enemy = _target.get();
  Boss* boss = _targetBoss.get();
  const bool enemyLive = enemy != nullptr && !enemy->isdead;
  const bool bossLive = boss != nullptr && !boss->isdead;
  if (!enemyLive && !bossLive) return;
  // The cooldown runs down only while a live target is held, and the frame that uses it up still
  // returns, so the swing starts on a later one.
  if (currentAttackTimer > 0) {
    currentAttackTimer -= engine::Time::deltaTime();
    return;
  }
  if (_animator != nullptr) _animator->SetTrigger(kAttackTriggers[static_cast<size_t>(engine::Random::Range(0, 3))]);
  currentAttackTimer = _attackTimer;
  SetColliders(false);
  _blowPending = true;
  // The cooldown starts at the same moment, so _attackTimer has to be longer than this delay: a
  // new swing restarts the countdown of a blow that is still pending.
  _blowTimer = _shoot ? 0.5f : 0.3f;
  if (_shoot && _parentAudioSource != nullptr) _parentAudioSource->Play();
}

void WarriorAttack_1::Blow() {
  _blowPending = false;
  PlayEffect(_particles);
  if (Enemy* enemy = _target.get()) enemy->TakeDamage(_attack, 0);
  if (Boss* boss = _targetBoss.get()) {
    boss->TakeDamage(_attack, 0);
    if (!boss->AttackTarget) boss->AttackTarget = this;
  }
  if (!isdead) SetColliders(true);
}

void WarriorAttack_1::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* object = other->gameObject();
  if (Boss* boss = object->GetComponent<Boss>()) {
    _targetBoss = boss;
  } else if (Enemy* enemy = object->GetComponent<Enemy>()) {
    _target = enemy;
  }
}

void WarriorAttack_1::TakeDamage(int32_t damage) {
  _health -= static_cast<float>(damage);
  // The isdead test makes the death steps run once, though later hits still lower _health.
  if (_health <= 0 && !isdead) {
    SetColliders(false);
    isdead = true;
    if (_warriorsUpgrades != nullptr) _warriorsUpgrades->SetActive(false);
    if (_particle_Rampage != nullptr) _particle_Rampage->Stop(false);
    _isRampage = false;
    PlayEffect(_psDead);
  }
}

void WarriorAttack_1::CheckStats(int32_t healthValue, int32_t attackValue, float attackTimerValue, int32_t type) {
  if (type == 0 && isdead) return;
  _attack = attackValue;
  _health = static_cast<float>(healthValue);
  _attackTimer = attackTimerValue;
  if (type == 1) {
    isdead = false;
    SetColliders(true);
    _startHealth = static_cast<float>(healthValue);
    _startAttack = attackValue;
    if (_warriorsUpgrades != nullptr) _warriorsUpgrades->SetActive(true);
  } else {
    if (_particle_Rampage != nullptr) _particle_Rampage->Stop(false);
    _isRampage = false;
  }
  PlayEffect(_particleUpgrade);
}

void WarriorAttack_1::Rampage(float value) {
  // Works from the start values, so repeated calls do not compound: a start attack of 15 times 1.5
  // is 22.5, cut to 22. Those values are 0 by default, so a type 1 CheckStats has to come first.
  _attack = static_cast<int32_t>(static_cast<float>(_startAttack) * value);
  _health = _startHealth * value;
  PlayEffect(_particle_Rampage);
  _isRampage = true;
}

void WarriorAttack_1::UpgradeWarriors() {
  // Stops at 10, the last level CheckWarriorAmmunition has a step for.
  if (warriorLevel <= 9) warriorLevel += 1;
  CheckWarriorAmmunition();
  PlayerPrefs::SetInt("warriorLevel" + std::to_string(id), warriorLevel);
  PlayEffect(_particleUpgrade);
}

void WarriorAttack_1::AddUnit() {
  CheckWarriorAmmunition();
  warriorEnable = 1;
  PlayerPrefs::SetInt("warriorEnable" + std::to_string(id), warriorEnable);
  PlayEffect(_particleUpgrade);
}

void WarriorAttack_1::UpgradeDelay() {
  // Leaves _health and _attack as they were, unlike a type 1 CheckStats.
  isdead = false;
  SetColliders(true);
  if (_warriorsUpgrades != nullptr) _warriorsUpgrades->SetActive(true);
}

}  // namespace battle
