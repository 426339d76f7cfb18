#include "ads/position/RewardAd.h"

#include <utility>

#include "ads/SdkAd.h"

namespace sdk::ad::position {

RewardAd::RewardAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string RewardAd::LogTag() const {
  return "[RewardAd,name:" + Name() + ",pId:" + std::to_string(PositionId()) + "]";
}

void RewardAd::PreShow(AdEvent* event) {
  AdEvent local;
  AdEvent& ev = event ? *event : local;
  ev.Put(AdEvent::ExtKey1, Name());
  SdkAd::AdPageShow(PositionId(), &ev);
  _hasPerShow = true;
  SdkAd::LoadRewardAd(PositionId());
}

void RewardAd::LoadRewardAd() { SdkAd::LoadRewardAd(PositionId()); }

AdEvent& RewardAd::PrepareShowEvent(AdEvent* event, AdEvent& local) {
  AdEvent& ev = event ? *event : local;
  ev.Put(AdEvent::ExtKey1, Name());
  if (_hasPerShow) SdkAd::AdPageClick(PositionId(), &ev);
  _hasPerShow = false;
  return ev;
}

void RewardAd::ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction, AdEvent* event) {
  AdEvent local;
  AdEvent& ev = PrepareShowEvent(event, local);
  _canCallBack = true;
  if (SdkAd::ShowRewardAd(PositionId(), &ev)) {
    _rewardAction = std::move(rewardAction);
    _failAction = std::move(failAction);
    return;
  }
  _canCallBack = false;
}

void RewardAd::Load2ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                                 AdEvent* event) {
  AdEvent local;
  AdEvent& ev = PrepareShowEvent(event, local);
  _rewardAction = std::move(rewardAction);
  _failAction = std::move(failAction);
  _canCallBack = true;
  SdkAd::Load2ShowRewardAd(PositionId(), &ev);
}

int32_t RewardAd::GetRewardAdTimes() { return SdkAd::GetRewardAdTimes(); }

void RewardAd::onAdReward() {
  auto reward = std::exchange(_rewardAction, nullptr);
  _failAction = nullptr;
  if (reward) reward();
}

void RewardAd::onAdFailed() {
  auto fail = std::exchange(_failAction, nullptr);
  _rewardAction = nullptr;
  if (fail) fail();
}

}  // namespace sdk::ad::position
