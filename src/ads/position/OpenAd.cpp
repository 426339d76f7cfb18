/*
 * Prepares an app-open ad and shows it later. PreShow stores the filters' answer in _hasLoadOpen,
 * and CheckShow relies on it, so without a permitted PreShow it returns false.
 */
#include "ads/position/OpenAd.h"

#include <utility>

#include "ads/SdkAd.h"

namespace sdk::ad::position {

OpenAd::OpenAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string OpenAd::LogTag() const { return MakeLogTag("OpenAd"); }

bool OpenAd::PreShow() {
  if (!CheckFilter4Show()) {
    _hasLoadOpen = false;
    return false;
  }
  _hasLoadOpen = true;
  SdkAd::LoadAd(PositionId());
  return true;
}

bool OpenAd::CheckShow(std::function<void()> closeAction, AdEvent* event) {
  if (_hasLoadOpen) {
    AdEvent local;
    AdEvent& ev = NamedEvent(event, local);
    _canCallBack = true;
    if (SdkAd::ShowOpenAd(PositionId(), &ev)) {
      // Kept only for an accepted show; otherwise the caller's action is dropped without running.
      _closeAction = std::move(closeAction);
      return true;
    }
  }
  _canCallBack = false;
  return false;
}

void OpenAd::onAdClosed() { RunOnce(_closeAction); }

}  // namespace sdk::ad::position
