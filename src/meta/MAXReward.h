// The reward object of the battle scene: the chest's gold, drawn once per scene, and the
// rewards it grants by id (the game uses 32, chest gold). The rewarded-video life-cycle entry
// points exist; only the load result ones act: a failed load retries after 2, 4, ... 64 s.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace battle {
class GameWallet;
}

namespace meta {

class MAXReward : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kChestGold = 32;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;

  // Grants reward `id`; returns false for an id this object does not grant.
  bool AdsGetReward(int32_t id);
  // Draws a new chest gold amount (800 to 2499).
  void SetRandomMoney();

  void InitializeRewardedAds() {}
  void LoadRewardedAd() {}
  void OnRewardedAdLoadedEvent() { retryAttempt = 0; }
  // Schedules LoadRewardedAd after 2 ^ min(6, retryAttempt) seconds.
  void OnRewardedAdFailedEvent();
  void OnRewardedAdFailedToDisplayEvent() {}
  void OnRewardedAdDisplayedEvent() {}
  void OnRewardedAdClickedEvent() {}
  void OnRewardedAdDismissedEvent() {}
  void OnDisable() override {}

  int32_t RandomChestOfGold = 0;
  int32_t retryAttempt = 0;
  int32_t _idRewardButton = 0;
  int32_t _internetConnection = 1;
  // The delay of the last scheduled retry, seconds.
  float lastRetryDelay = 0;
  battle::GameWallet* _wallet = nullptr;

 private:
  engine::Routine RetryLoad(float delay);
};

}  // namespace meta
