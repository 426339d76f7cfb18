// A rewarded ad: runs the reward action when the reward is verified, the fail action when
// the ad fails; a close without a reward runs neither. No filter is asked on show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdEvent.h"
#include "ads/position/AdPosition.h"

namespace sdk::ad::position {

class RewardAd final : public AdPosition {
 public:
  RewardAd(std::string name, int32_t positionId);

  std::string LogTag() const override;
  template <class... Filters>
  RewardAd& AddAdFilter(Filters... filters) {
    AdPosition::AddAdFilter(std::move(filters)...);
    return *this;
  }

  bool IsCanShow() { return CheckFilter4Show(); }
  // Reports the page show and preloads; the next show then reports the page click.
  void PreShow(AdEvent* event = nullptr);
  void LoadRewardAd();
  void ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction, AdEvent* event = nullptr);
  void Load2ShowRewardAd(std::function<void()> rewardAction, std::function<void()> failAction,
                         AdEvent* event = nullptr);
  int32_t GetRewardAdTimes();

 protected:
  void onAdReward() override;
  void onAdFailed() override;

 private:
  // Names the event and reports the page click once after PreShow.
  AdEvent& PrepareShowEvent(AdEvent* event, AdEvent& local);

  bool _hasPerShow = false;
  std::function<void()> _rewardAction;
  std::function<void()> _failAction;
};

}  // namespace sdk::ad::position
