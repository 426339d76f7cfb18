/*
 * Loads and shows rewarded ads and holds the caller's two actions until a callback settles the
 * outcome. Each outcome discards the other action before running its own, so one show runs at most
 * one of them.
 */
#include "ads/position/RewardAd.h"

#include <utility>

#include "ads/SdkAd.h"

namespace sdk::ad::position {

RewardAd::RewardAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string RewardAd::LogTag() const { return MakeLogTag("RewardAd"); }

void RewardAd::PreShow(AdEvent* event) {
  AdEvent local;
  SdkAd::AdPageShow(PositionId(), &NamedEvent(event, local));
  _hasPerShow = true;
  SdkAd::LoadRewardAd(PositionId());
}

void RewardAd::LoadRewardAd() { SdkAd::LoadRewardAd(PositionId()); }

AdEvent& RewardAd::PrepareShowEvent(AdEvent* event, AdEvent& local) {
  AdEvent& ev = NamedEvent(event, local);
  // PreShow followed by two shows reports one click, because the first show clears the flag.
  if (_hasPerShow) SdkAd::AdPageClick(PositionId(), &ev);
  _hasPerShow = false;
  return ev;
}

void RewardAd::ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction, AdEvent* event) {
  AdEvent local;
  AdEvent& ev = PrepareShowEvent(event, local);
  _canCallBack = true;
  if (SdkAd::ShowRewardAd(PositionId(), &ev)) {
    // Kept only for an accepted show; on a false result neither new action is stored or run.
    _rewardAction = std::move(rewardAction);
    _failAction = std::move(failAction);
    return;
  }
  _canCallBack = false;
}

void RewardAd::Load2ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction, AdEvent* event) {
  AdEvent local;
  AdEvent& ev = PrepareShowEvent(event, local);
  // No result is checked here, so the actions are stored before the request.
  _rewardAction = std::move(rewardAction);
  _failAction = std::move(failAction);
  _canCallBack = true;
  SdkAd::Load2ShowRewardAd(PositionId(), &ev);
}

int32_t RewardAd::GetRewardAdTimes() { return SdkAd::GetRewardAdTimes(); }

void RewardAd::onAdReward() {
  // Must come before RunOnce: the reward action may start another show, whose new fail action
  // would otherwise be erased.
  _failAction = nullptr;
  RunOnce(_rewardAction);
}

void RewardAd::onAdFailed() {
  _rewardAction = nullptr;
  RunOnce(_failAction);
}

}  // namespace sdk::ad::position
