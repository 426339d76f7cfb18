/*
 * Pays the rewarded gold chest, whose amount is drawn in Awake, and reloads the ad after a failure
 * with a growing delay.
 */
#include "meta/MAXReward.h"

#include <algorithm>
#include <string>

#include "battle/GameWallet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace meta {

void MAXReward::Awake() { SetRandomMoney(); }

void MAXReward::SetRandomMoney() { RandomChestOfGold = engine::Random::Range(800, 2500); }

void MAXReward::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
}

bool MAXReward::AdsGetReward(int32_t id) {
  // A chest request without a wallet also ends in the warning and returns false.
  if (id == kChestGold && _wallet != nullptr) {
    _wallet->SetMoney(static_cast<float>(RandomChestOfGold));
    return true;
  }
  engine::Debug::LogWarning("zbr MAXReward: no reward " + std::to_string(id));
  return false;
}

void MAXReward::OnRewardedAdFailedEvent() {
  retryAttempt += 1;
  // Doubles per failure: 2, 4, 8 seconds and so on, staying at 64 from the sixth.
  lastRetryDelay = static_cast<float>(1 << std::min(6, retryAttempt));
  StartCoroutine(RetryLoad(lastRetryDelay));
}

engine::Routine MAXReward::RetryLoad(float delay) {
  co_await engine::WaitForSeconds{delay};
  LoadRewardedAd();
}

}  // namespace meta
