/*
 * Keeps one warrior line's level, group counter and cycle count in PlayerPrefs, under keys that
 * end in `id`, and turns them into prices, labels and warrior stats. Awake reads the level first
 * because Start needs it for the price, the stats row and the texts. A purchase runs from Upgrade
 * through UseUpgrade to UpdateLevel and UpdateText, then refreshes the affordability display.
 * Stats reach the warriors through CheckStats, with the row that CurrentRow picks for the level.
 */
#include "meta/WarriorsCoreUpgrade.h"

#include <string>

#include "battle/AddWarriors.h"
#include "battle/ButtonInfo.h"
#include "battle/GameWallet.h"
#include "battle/WarriorAttack_1.h"
#include "meta/PriceLook.h"
#include "meta/WindowsUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using engine::PlayerPrefs;

void WarriorsCoreUpgrade::Awake() {
  currentLevel = PlayerPrefs::GetInt("currentLevel" + std::to_string(id));
  cycleCounter = PlayerPrefs::GetInt("cycleCounter" + std::to_string(id));
}

void WarriorsCoreUpgrade::Start() {
  const std::string suffix = std::to_string(id);
  // Without a stored value the member default of 1 stays, so a new save promotes group 1 first.
  if (PlayerPrefs::HasKey("counter" + suffix)) counter = PlayerPrefs::GetInt("counter" + suffix);
  if (PlayerPrefs::HasKey("counterWarriorEnable" + suffix)) {
    counterWarriorEnable = PlayerPrefs::GetInt("counterWarriorEnable" + suffix);
  }
  for (battle::WarriorAttack_1* warrior : _warriors) warrior->_parentAudioSource = &shotSound;
  _warriorLenght = static_cast<int32_t>(_warriors.size());
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (_windowsUI == nullptr) _windowsUI = engine::FindObjectOfType<WindowsUI>();
  if (_addWarriors == nullptr) _addWarriors = engine::FindObjectOfType<battle::AddWarriors>();
  const int32_t process = PlayerPrefs::GetInt(Key("_isprocessWarrior"));
  CheckAdsImage();
  if (_wallet != nullptr && _wallet->MoneyChange) {
    // The shared pointer keeps the event alive for OnDestroy, which must remove the listener
    // because the lambda captures `this`.
    _moneyEvent = _wallet->MoneyChange;
    _moneyListener = _moneyEvent->AddListener([this](float) { CheckAdsImage(); });
  }
  CheckWarriors(1);
  if (progressObjects[0] != nullptr) progressObjects[0]->SetActive(process == 0);
  if (progressObjects[1] != nullptr) progressObjects[1]->SetActive(process != 0);
  UpdateText();
}

void WarriorsCoreUpgrade::OnDestroy() {
  if (_moneyEvent) _moneyEvent->RemoveListener(_moneyListener);
}

void WarriorsCoreUpgrade::CheckAdsImage() {
  if (_wallet == nullptr) return;
  ShowAffordability(_wallet->GetMoney(), GetCurrentPrice(), adsBlockImage, priceWrapper, buttonSprite, button);
}

void WarriorsCoreUpgrade::UpdateText() {
  const std::string price = std::to_string(GetCurrentPrice());
  for (engine::Text* label : priceDisplayText) {
    if (label != nullptr) label->text(price);
  }
  if (levelDisplayText != nullptr) levelDisplayText->text("Level " + std::to_string(currentLevel + 1));
  if (_buttonInfo != nullptr) {
    _buttonInfo->price = GetCurrentPrice();
    _buttonInfo->CheckStatus();
  }
}

void WarriorsCoreUpgrade::Upgrade() {
  if (_wallet == nullptr) return;
  // Money equal to the price is enough to buy.
  if (_wallet->GetMoney() < GetCurrentPrice()) {
    if (_windowsUI != nullptr) _windowsUI->GemShopOpen(0);
    return;
  }
  // SetMoney receives the negated price, a change and not a new balance: at level 3 it gets -400.
  // This must come before UseUpgrade, which raises the level and so the price.
  _wallet->SetMoney(static_cast<float>(-GetCurrentPrice()));
  UseUpgrade();
  CheckAdsImage();
}

void WarriorsCoreUpgrade::UseUpgrade() {
  if (_addWarriors != nullptr) _addWarriors->AddUnit(id);
  // The level rises before the texts are written, so they show the price of the next purchase.
  UpdateLevel();
  UpdateText();
  _clickAudios.Play();
}

void WarriorsCoreUpgrade::UpdateLevel() {
  currentLevel += 1;
  PlayerPrefs::SetInt(Key("currentLevel"), currentLevel);
  // Only the group equal to `counter` is promoted, before the new row's stats go to the enabled
  // warriors and before the counter moves on.
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->groupId == counter) warrior->UpgradeWarriors();
  }
  if (!_warriorLevel.empty()) {
    const battle::WarriorLevelData& row = CurrentRow();
    for (battle::WarriorAttack_1* warrior : _warriors) {
      if (warrior->warriorEnable > 0) warrior->CheckStats(row.Health, row.Attack, row.AttackTimer, 1);
    }
  }
  // The counter runs from 0 to 5. After group 5 is promoted it becomes 6, wraps to 0 and adds one
  // to `cycleCounter`, so the next purchase promotes group 0.
  counter += 1;
  if (counter > 5) {
    cycleCounter += 1;
    PlayerPrefs::SetInt(Key("cycleCounter"), cycleCounter);
    counter = 0;
  }
  PlayerPrefs::SetInt(Key("counter"), counter);
}

// The clamp changes the member itself, so price and label follow it: 100 becomes 99, with a price
// of 10000. Callers check for an empty table first; the index is not checked, so the table needs a
// row for the current level.
const battle::WarriorLevelData& WarriorsCoreUpgrade::CurrentRow() {
  if (currentLevel > 99) currentLevel = 99;
  return _warriorLevel[static_cast<size_t>(currentLevel)];
}

void WarriorsCoreUpgrade::CheckWarriors(int32_t type) {
  if (_warriorLevel.empty()) return;
  const battle::WarriorLevelData& row = CurrentRow();
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->warriorEnable > 0) warrior->CheckStats(row.Health, row.Attack, row.AttackTimer, type);
  }
}

// A `check` of 0 does nothing. The return after the first match limits a call to one warrior, the
// earliest in `_warriors` order.
void WarriorsCoreUpgrade::HealSingleWarrior(int32_t check) {
  if (check == 0 || _warriorLevel.empty()) return;
  const battle::WarriorLevelData& row = CurrentRow();
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->isdead && warrior->warriorLevel > 0) {
      warrior->CheckStats(row.Health, row.Attack, row.AttackTimer, 1);
      return;
    }
  }
}

// Selects by `warriorLevel`, not by `warriorEnable` as CheckWarriors does. StopRampage later
// applies the current row again with type 0.
void WarriorsCoreUpgrade::UseRampage(float cycle) {
  for (battle::WarriorAttack_1* warrior : _warriors) {
    if (warrior->warriorLevel > 0) warrior->Rampage(cycle);
  }
  _clickAudios.Play();
}

}  // namespace meta
