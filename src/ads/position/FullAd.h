// A full-screen (interstitial) ad; runs the caller's close action when the ad closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdEvent.h"
#include "ads/position/AdPosition.h"

namespace sdk::ad::position {

class FullAd final : public AdPosition {
 public:
  FullAd(std::string name, int32_t positionId);

  std::string LogTag() const override;
  template <class... Filters>
  FullAd& AddAdFilter(Filters... filters) {
    AdPosition::AddAdFilter(std::move(filters)...);
    return *this;
  }

  bool CheckFilter4Load() override { return CheckVipFilters(); }
  // Reports the page show even when loading is forbidden.
  bool PreShow(AdEvent* event = nullptr);
  bool CheckShow(std::function<void()> closeAction, AdEvent* event = nullptr);
  int32_t GetFullAdTimes();

 protected:
  void onAdClosed() override;

 private:
  std::function<void()> _closeAction;
};

}  // namespace sdk::ad::position
