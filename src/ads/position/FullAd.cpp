#include "ads/position/FullAd.h"

#include <utility>

#include "ads/SdkAd.h"

namespace sdk::ad::position {

FullAd::FullAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string FullAd::LogTag() const {
  return "[FullAd,name:" + Name() + ",pId:" + std::to_string(PositionId()) + "]";
}

bool FullAd::PreShow(AdEvent* event) {
  AdEvent local;
  AdEvent& ev = event ? *event : local;
  ev.Put(AdEvent::ExtKey1, Name());
  SdkAd::AdPageShow(PositionId(), &ev);
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId());
  return true;
}

bool FullAd::CheckShow(std::function<void()> closeAction, AdEvent* event) {
  if (CheckFilter4Show()) {
    AdEvent local;
    AdEvent& ev = event ? *event : local;
    ev.Put(AdEvent::ExtKey1, Name());
    _canCallBack = true;
    if (SdkAd::ShowOrLoadAd(PositionId(), &ev)) {
      _closeAction = std::move(closeAction);
      return true;
    }
  }
  _canCallBack = false;
  return false;
}

int32_t FullAd::GetFullAdTimes() { return SdkAd::GetFullAdTimes(); }

void FullAd::onAdClosed() {
  auto action = std::exchange(_closeAction, nullptr);
  if (action) action();
}

}  // namespace sdk::ad::position
