/*
 * Runs one research from purchase to level-up, with its state stored under keys that end in the
 * Id. Upgrade charges money and UseUpgrade starts the countdown; Update runs it down and calls
 * FinishResearch, which raises the level and the linked bonus. Gems and the rewarded cut only
 * shorten the timer, so they finish along the same path. Start resumes a stored research and takes
 * off the time away, so TimeLastSession must have set its value by then.
 */
#include "meta/UpgradeDetails.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/DamageBonuses.h"
#include "battle/GameWallet.h"
#include "battle/Rampage.h"
#include "meta/EarnBuild.h"
#include "meta/IncomeMoney.h"
#include "meta/TimeLastSession.h"
#include "meta/UpgradeCatapults.h"
#include "meta/WindowsUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using engine::PlayerPrefs;

// Levels outside the table use its nearest end, and an empty table gives 0, which Update checks
// before dividing.
float UpgradeDetails::TimeOf(int32_t level) const {
  if (TimeResearch.empty()) return 0;
  const int32_t index = level < 0 ? 0 : (level > TopLevel() ? TopLevel() : level);
  return TimeResearch[static_cast<size_t>(index)];
}

void UpgradeDetails::ClampLevel() {
  if (Level < 0) Level = 0;
  if (!TimeResearch.empty() && Level > TopLevel()) {
    Level = TopLevel();
    PlayerPrefs::SetInt(Key("Level"), Level);
  }
}

void UpgradeDetails::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (_windowsUI == nullptr) _windowsUI = engine::FindObjectOfType<WindowsUI>();
  Level = PlayerPrefs::GetInt(Key("Level"));
  ClampLevel();
  if (PlayerPrefs::GetInt(Key("_isprocess")) > 0) {
    if (Level >= TopLevel()) {
      // A research stored at the top level has nothing to reach: drop it.
      PlayerPrefs::SetInt(Key("_isprocess"), 0);
    } else {
      timer = PlayerPrefs::GetFloat(Key("timer"));
      const auto away = static_cast<float>(TimeLastSession::ts());
      // An absence of the full research time completes it here. A shorter one that still outlasts
      // the stored timer leaves timer at or below 0, and the first Update finishes it.
      if (away >= TimeOf(Level)) {
        UpdateLevel();
        PlayerPrefs::SetInt(Key("_isprocess"), 0);
      } else {
        timer -= away;
        // Restores the elapsed part for the progress bar. With a length of 3600, a stored 3000 and
        // 600 away, timer becomes 2400 and tempTimer 1200, a third of the bar.
        tempTimer = TimeOf(Level) - timer;
      }
    }
  }
  _isprocess = PlayerPrefs::GetInt(Key("_isprocess"));
  ShowPanel();
  UpdateText();
}

void UpgradeDetails::ShowPanel() {
  if (activeObjects[0] != nullptr) activeObjects[0]->SetActive(_isprocess == 0);
  if (activeObjects[1] != nullptr) activeObjects[1]->SetActive(_isprocess != 0);
}

void UpgradeDetails::Update() {
  if (_isprocess == 0) return;
  if (timer > 0) {
    const float dt = engine::Time::deltaTime();
    timer -= dt;
    tempTimer += dt;
    const float length = TimeOf(Level);
    if (researchProgressDisplay != nullptr && length > 0) researchProgressDisplay->fillAmount(tempTimer / length);
    if (timerDisplayText != nullptr) {
      // A timer of 3725.5 gives h 1, m 2 and s 5, shown as 1:02:05.
      const auto h = static_cast<int32_t>(std::trunc(timer / 3600));
      const auto m = static_cast<int32_t>(std::trunc(timer / 60 - static_cast<float>(h) * 60));
      const auto s = static_cast<int32_t>(std::trunc(timer - std::trunc(timer / 60) * 60));
      char text[32];
      std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
      timerDisplayText->text(text);
    }
    return;
  }
  FinishResearch();
}

// The running flag is cleared in memory and in storage before the level rises, so neither the next
// Update nor a restart can grant this level twice.
void UpgradeDetails::FinishResearch() {
  tempTimer = 0;
  _isprocess = 0;
  PlayerPrefs::SetInt(Key("_isprocess"), 0);
  ShowPanel();
  UpdateLevel();
  UpdateText();
}

void UpgradeDetails::UpdateText() {
  if (LevelDisplayText != nullptr) LevelDisplayText->text(std::to_string(Level + 1));
  ClampLevel();
  const auto index = static_cast<size_t>(Level);
  if (priceDisplayText != nullptr && index < Price.size()) priceDisplayText->text(std::to_string(Price[index]));
  if (gemPriceDisplayText != nullptr && index < gemPrice.size()) {
    gemPriceDisplayText->text(std::to_string(gemPrice[index]));
  }
}

void UpgradeDetails::Upgrade() {
  if (_wallet == nullptr || _isprocess > 0 || Level >= TopLevel()) return;
  if (_wallet->GetMoney() < GetCurrentPrice()) return;
  // Level rises only when the research ends, so the price tested and the price charged are the
  // same: 750 at Level 2.
  _wallet->SetMoney(static_cast<float>(-GetCurrentPrice()));
  UseUpgrade();
}

void UpgradeDetails::UseUpgrade() {
  timer = TimeOf(Level);
  _isprocess = 1;
  PlayerPrefs::SetInt(Key("_isprocess"), 1);
  ShowPanel();
  SaveTimer();
  _clickAudios.Play();
}

void UpgradeDetails::AdsUpgradeProcess() {
  if (_isprocess == 0) return;
  // The two counters move in opposite directions, so their sum stays the research length. With
  // 20000 seconds left 2000 remain; with 5000 left the timer goes negative and the next Update
  // finishes.
  timer -= kAdsCutSeconds;
  tempTimer += kAdsCutSeconds;
  SaveTimer();
  _clickAudios.Play();
}

void UpgradeDetails::GemUpgradeProcess() {
  const auto index = static_cast<size_t>(Level);
  if (_isprocess > 0 && _wallet != nullptr && index < gemPrice.size() && _wallet->GetGems() >= gemPrice[index]) {
    _wallet->SetGems(-gemPrice[index]);
    // A small rest above zero leaves the level-up to Update, which counts it down and then calls
    // FinishResearch.
    timer = 0.1f;
  }
  _clickAudios.Play();
}

// The level is raised and stored before the bonuses are told, because UpgradeCatapults shows its
// attack from the research level. Without an ActiveElemeny the level still counts.
void UpgradeDetails::UpdateLevel() {
  if (Level < TopLevel()) Level += 1;
  PlayerPrefs::SetInt(Key("Level"), Level);
  if (ActiveElemeny == nullptr) return;
  // Each kind of bonus is tried in turn, and only those present on the object are raised.
  if (auto* earn = ActiveElemeny->GetComponent<EarnBuild>()) earn->Upgrade();
  if (auto* rampage = ActiveElemeny->GetComponent<battle::Rampage>()) rampage->Upgrade();
  if (auto* income = ActiveElemeny->GetComponent<IncomeMoney>()) income->Upgrade();
  if (auto* damage = ActiveElemeny->GetComponent<battle::BoostDamage>()) damage->Upgrade();
  if (auto* tap = ActiveElemeny->GetComponent<battle::TapDamage>()) tap->Upgrade();
  if (auto* catapults = ActiveElemeny->GetComponent<UpgradeCatapults>()) catapults->Upgrade();
}

void UpgradeDetails::SaveTimer() { PlayerPrefs::SetFloat(Key("timer"), timer); }

}  // namespace meta
