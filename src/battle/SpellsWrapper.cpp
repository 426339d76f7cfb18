/*
 * Keeps a stock of charges per spell id and turns a charge into the spell's effect on the field.
 * UseSpell picks the spell's method, which must get a charge from TakeCharge before it acts; an
 * empty stock sends TakeCharge to BuySpell, which comes back through UseSpell. Meteor is timed in
 * Update, stun and ice by coroutines.
 */
#include "battle/SpellsWrapper.h"

#include "battle/GameWallet.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace battle {

void SpellsWrapper::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  // The activators' positions at this moment become the places where mine and poison are later set
  // down.
  if (mineActivator != nullptr) _fieldPosition[0] = mineActivator->transform()->position();
  if (poisonActivator != nullptr) _fieldPosition[1] = poisonActivator->transform()->position();
}

void SpellsWrapper::Update() {
  if (!_meteorActive) return;
  _timerMeteor -= engine::Time::deltaTime();
  if (_timerMeteor <= 0) {
    if (meteorActivator != nullptr) meteorActivator->SetActive(false);
    _meteorActive = false;
  }
}

void SpellsWrapper::BuySpell(int32_t price, int32_t spellId) {
  if (_wallet == nullptr || _wallet->GetMoney() < price) return;
  // The charge must be in stock before UseSpell runs; otherwise TakeCharge would find none and buy
  // again, call after call.
  AddSpellQty(spellId);
  _wallet->SetMoney(static_cast<float>(-price));
  UseSpell(spellId, price);
}

void SpellsWrapper::AdsSpells(int32_t spellId) {
  AddSpellQty(spellId);
  // The price is not spent, because the charge just added is the one TakeCharge finds.
  UseSpell(spellId, 10000);
}

void SpellsWrapper::AddSpellQty(int32_t spellId) {
  if (spellId >= 0 && spellId < static_cast<int32_t>(spellQty.size())) spellQty[static_cast<size_t>(spellId)] += 1;
}

int32_t SpellsWrapper::GetSpellQtyId(int32_t id) const {
  return id >= 0 && id < static_cast<int32_t>(spellQty.size()) ? spellQty[static_cast<size_t>(id)] : 0;
}

// With no stock and price 100, BuySpell adds a charge, takes 100 and calls the same spell again.
// That inner call uses the charge and produces the effect, so the outer one gets false and stops;
// returning true here would apply the effect twice. The id must be a valid index of spellQty.
bool SpellsWrapper::TakeCharge(int32_t id, int32_t price) {
  int32_t& qty = spellQty[static_cast<size_t>(id)];
  if (qty <= 0) {
    // Buys a charge and comes back here with it.
    BuySpell(price, id);
    return false;
  }
  qty -= 1;
  return true;
}

void SpellsWrapper::UseSpell(int32_t id, int32_t price) {
  switch (id) {
    case kHeal: UseHeal(price); break;
    case kMine: UseMine(price); break;
    case kMeteor: UseMeteor(price); break;
    case kBomber: UseBomber(price); break;
    case kStun: UseStun(price); break;
    case kPoison: UsePoison(price); break;
    case kIce: UseIce(price); break;
    default: break;
  }
}

void SpellsWrapper::UseHeal(int32_t price) {
  if (!TakeCharge(kHeal, price)) return;
  // Reaches at most the first two lines, even if more are listed.
  for (size_t line = 0; line < 2 && line < _warriorsCoreUpgrade.size(); ++line) {
    _warriorsCoreUpgrade[line]->CheckWarriors(1);
  }
}

void SpellsWrapper::UseMine(int32_t price) {
  // Tested before TakeCharge, so a mine already out costs neither a charge nor money here.
  if (isActiveMine) return;
  if (!TakeCharge(kMine, price)) return;
  if (mineActivator != nullptr) {
    mineActivator->transform()->position(_fieldPosition[0]);
    mineActivator->SetActive(true);
  }
  isActiveMine = true;
}

void SpellsWrapper::UseMeteor(int32_t price) {
  if (!TakeCharge(kMeteor, price)) return;
  if (meteorActivator != nullptr) meteorActivator->SetActive(true);
  _meteorActive = true;
  // A new cast during a shower restarts the 15 seconds; it does not extend them.
  _timerMeteor = 15;
}

void SpellsWrapper::UseBomber(int32_t price) {
  if (!TakeCharge(kBomber, price)) return;
  if (bomberWrapper == nullptr || spawnPoint == nullptr) return;
  engine::GameObject* bomber = engine::Instantiate(*bomberWrapper);
  bomber->transform()->position(spawnPoint->position());
  bomber->SetActive(true);
}

void SpellsWrapper::UseStun(int32_t price) {
  if (!TakeCharge(kStun, price)) return;
  StartCoroutine(StunFor());
}

engine::Routine SpellsWrapper::StunFor() {
  // Without an animator the coroutine still waits, but shows nothing.
  auto* animator = stunWrapper != nullptr ? stunWrapper->GetComponent<engine::Animator>() : nullptr;
  if (animator != nullptr) animator->SetTrigger("show");
  co_await engine::WaitForSeconds{25};
  if (animator != nullptr) animator->SetTrigger("hide");
}

void SpellsWrapper::UsePoison(int32_t price) {
  // As with the mine, the active flag is tested before any charge is taken.
  if (isActivePoison) return;
  if (!TakeCharge(kPoison, price)) return;
  if (poisonActivator != nullptr) {
    poisonActivator->transform()->position(_fieldPosition[1]);
    poisonActivator->SetActive(true);
  }
  isActivePoison = true;
}

void SpellsWrapper::UseIce(int32_t price) {
  if (!TakeCharge(kIce, price)) return;
  StartCoroutine(IceFor());
}

// Drives the particles alone: they play for 25 seconds and are then told to stop.
engine::Routine SpellsWrapper::IceFor() {
  if (_iceParticles != nullptr) _iceParticles->Play(false);
  co_await engine::WaitForSeconds{25};
  if (_iceParticles != nullptr) _iceParticles->Stop(false);
}

}  // namespace battle
