/*
 * Reports and preloads a full-screen ad in PreShow, then shows it in CheckShow if every filter
 * allows. Preloading asks the VIP filters only, so a loaded ad may still be refused.
 */
#include "ads/position/FullAd.h"

#include <utility>

#include "ads/SdkAd.h"

namespace sdk::ad::position {

FullAd::FullAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string FullAd::LogTag() const { return MakeLogTag("FullAd"); }

bool FullAd::PreShow(AdEvent* event) {
  AdEvent local;
  SdkAd::AdPageShow(PositionId(), &NamedEvent(event, local));
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId());
  return true;
}

bool FullAd::CheckShow(std::function<void()> closeAction, AdEvent* event) {
  if (CheckFilter4Show()) {
    AdEvent local;
    AdEvent& ev = NamedEvent(event, local);
    _canCallBack = true;
    if (SdkAd::ShowOrLoadAd(PositionId(), &ev)) {
      // Kept only once the show is accepted. When CheckShow returns false, the action is dropped
      // without running, and the caller must carry on itself.
      _closeAction = std::move(closeAction);
      return true;
    }
  }
  _canCallBack = false;
  return false;
}

int32_t FullAd::GetFullAdTimes() { return SdkAd::GetFullAdTimes(); }

void FullAd::onAdClosed() { RunOnce(_closeAction); }

}  // namespace sdk::ad::position
