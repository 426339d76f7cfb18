/*
 * Holds the money per kill and its upgrade level, and shows the price and whether the wallet can
 * pay it. Awake loads both saved values before the first check, because the price depends on
 * _level. Later wallet changes repeat the check through a listener. Upgrade takes no money itself;
 * it raises, saves and shows the new values.
 */
#include "meta/IncomeMoney.h"

#include <cstdio>

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "meta/PriceLook.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using engine::PlayerPrefs;

float IncomeMoney::MoneyForKill() { return battle::BattleState::Get().MoneyForKill; }

std::string IncomeMoney::MoneyForKillText(float moneyForKill) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fg/kill", static_cast<double>(moneyForKill));
  return text;
}

void IncomeMoney::Awake() {
  battle::BattleState::Get().MoneyForKill = PlayerPrefs::GetFloat("MoneyForKill", 0.4f);
  _level = PlayerPrefs::GetInt("level_goldPerKill");
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  CheckAdsImage();
  if (_wallet != nullptr && _wallet->MoneyChange) {
    // Keeping the event lets OnDestroy remove the listener, whose callback uses this component,
    // without going through the wallet.
    _moneyEvent = _wallet->MoneyChange;
    _moneyListener = _moneyEvent->AddListener([this](float) { CheckAdsImage(); });
  }
  UpdateText();
}

void IncomeMoney::OnDestroy() {
  if (_moneyEvent) _moneyEvent->RemoveListener(_moneyListener);
}

void IncomeMoney::CheckAdsImage() {
  if (_wallet == nullptr) return;
  ShowAffordability(_wallet->GetMoney(), GetCurrentPrice(), adsBlockImage, priceWrapper, buttonSprite, button);
}

void IncomeMoney::Upgrade() {
  // A reference, so the addition changes the shared value: the first upgrade turns 0.4 into 0.7,
  // and the price goes from 250 to 500.
  float& money = battle::BattleState::Get().MoneyForKill;
  money += 0.3f;
  PlayerPrefs::SetFloat("MoneyForKill", money);
  _level += 1;
  PlayerPrefs::SetInt("level_goldPerKill", _level);
  UpdateText();
}

void IncomeMoney::UpdateText() {
  if (_moneyForKillDisplayText != nullptr) _moneyForKillDisplayText->text(MoneyForKillText(MoneyForKill()));
  for (engine::Text* label : priceDisplayText) {
    if (label != nullptr) label->text(std::to_string(GetCurrentPrice()));
  }
}

}  // namespace meta
