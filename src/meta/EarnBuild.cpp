/*
 * Pays money for time, both played and away. Awake restores the level first, because Start
 * computes the offline sum from it and opens the window; the window's handlers then pay or drop
 * OfflineEarn. Update pays the level amount each time its timer reaches 60 seconds.
 */
#include "meta/EarnBuild.h"

#include <string>

#include "battle/GameWallet.h"
#include "meta/MetaState.h"
#include "meta/TimeLastSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace meta {

int32_t EarnBuild::OfflineIncome(int64_t awaySeconds, int32_t level) {
  if (awaySeconds <= 60 || level <= 0) return 0;
  // Part minutes are dropped: level 3 after 150 seconds away earns 3 x 2 = 6.
  const int64_t minutes = (awaySeconds < kCapSeconds ? awaySeconds : kCapSeconds) / 60;
  const int64_t income = static_cast<int64_t>(level) * minutes;
  if (awaySeconds < kCapSeconds) return static_cast<int32_t>(income);
  // At the cap 480 minutes count: level 1 would earn 480 and is raised to 1000, level 3 keeps its
  // 1440.
  return static_cast<int32_t>(income > kCapIncome ? income : kCapIncome);
}

// The stored number counts upgrades, so Upgrade writes level - 1 to match.
void EarnBuild::Awake() { level = engine::PlayerPrefs::GetInt("earnLevel") + 1; }

void EarnBuild::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  MetaState& state = MetaState::Get();
  const int64_t away = TimeLastSession::ts();
  if (away > 60 && !state._inGame) {
    OfflineEarn = OfflineIncome(away, level);
    if (_earnOfflineDisplayText != nullptr) _earnOfflineDisplayText->text("+" + std::to_string(OfflineEarn));
    if (EarnWindow != nullptr) EarnWindow->SetActive(true);
  }
  // Set even if nothing was offered, so a later Start in the same run offers nothing.
  state._inGame = true;
  ShowLevel();
}

void EarnBuild::Update() {
  if (timer >= 60) {
    Pay(static_cast<float>(level));
    timer = 0;
  } else {
    if (_progress != nullptr) _progress->fillAmount(timer / 60);
    timer += engine::Time::deltaTime();
  }
}

void EarnBuild::ShowLevel() {
  const std::string text = "+" + std::to_string(level) + "/min";
  if (_earnDisplayText != nullptr) _earnDisplayText->text(text);
  if (_earnDisplayTextWindow != nullptr) _earnDisplayTextWindow->text(text);
}

void EarnBuild::Upgrade() {
  level += 1;
  engine::PlayerPrefs::SetInt("earnLevel", level - 1);
  ShowLevel();
}

void EarnBuild::Pay(float money) {
  if (_wallet != nullptr && money > 0) _wallet->SetMoney(money);
}

void EarnBuild::CloseWindow() {
  Pay(static_cast<float>(OfflineEarn));
  // A second press then pays nothing, as Pay ignores amounts of zero.
  OfflineEarn = 0;
  if (EarnWindow != nullptr) EarnWindow->SetActive(false);
}

void EarnBuild::AdsCollectX2() {
  Pay(2.0f * static_cast<float>(OfflineEarn));
  OfflineEarn = 0;
  if (EarnWindow != nullptr) EarnWindow->SetActive(false);
}

void EarnBuild::Close() {
  OfflineEarn = 0;
  if (EarnWindow != nullptr) EarnWindow->SetActive(false);
}

}  // namespace meta
