/*
 * Loads the two damage values from the player prefs into BattleState, where the battle reads them,
 * and raises and stores them on upgrade.
 */
#include "battle/DamageBonuses.h"

#include <string>

#include "battle/BattleState.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"

namespace battle {

using engine::PlayerPrefs;

namespace {

// Reads the stored value, storing `initial` when there is none.
int32_t ReadOrCreate(const char* key, int32_t initial) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, initial);
  return PlayerPrefs::GetInt(key);
}

}  // namespace

int32_t TapDamage::TapDamageValue() { return BattleState::Get().TapDamageValue; }

void TapDamage::Start() {
  BattleState::Get().TapDamageValue = ReadOrCreate("TapDamageValue", 2);
  Show();
}

void TapDamage::Upgrade() {
  // Adds to the value in BattleState, not to the stored one, so Start must have loaded it first:
  // with 12 stored but the default 2 in place, an upgrade would store 7.
  int32_t& value = BattleState::Get().TapDamageValue;
  value += 5;
  PlayerPrefs::SetInt("TapDamageValue", value);
  Show();
}

void TapDamage::Show() {
  if (TapDamageValueDisplayText != nullptr) TapDamageValueDisplayText->text(std::to_string(TapDamageValue()));
}

int32_t BoostDamage::damage() { return BattleState::Get().damage; }

void BoostDamage::Start() {
  BattleState::Get().damage = ReadOrCreate("boostDamage", 1);
  Show();
}

void BoostDamage::Upgrade() {
  int32_t& value = BattleState::Get().damage;
  // The first upgrade takes the initial 1 to 11, the next to 21.
  value += 10;
  PlayerPrefs::SetInt("boostDamage", value);
  Show();
}

void BoostDamage::Show() {
  if (_DamageDisplayText != nullptr) _DamageDisplayText->text(std::to_string(damage()));
}

}  // namespace battle
