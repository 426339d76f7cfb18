/*
 * Shows and hides one banner, passing each real change of visibility to the native side. The first
 * permitted show also sends layout and event as JSON. setMargin only stores its numbers, so it
 * must come before that show to have an effect.
 */
#include "ads/position/BannerAd.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "ads/SdkAd.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::position {

BannerAd::BannerAd(std::string name, int32_t positionId, bool isTop)
    : AdPosition(std::move(name), positionId), _isTop(isTop) {}

std::string BannerAd::LogTag() const { return MakeLogTag("BannerAd"); }

void BannerAd::setMargin(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  _marginLeft = left;
  _marginTop = top;
  _marginRight = right;
  _marginBottom = bottom;
}

bool BannerAd::PreShow() {
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId());
  return true;
}

void BannerAd::SetVisible(bool visible, AdEvent* event) {
  if (IsVisibilityUnchanged(visible, _hasVisible)) return;
  if (!visible) {
    sdk::SdkLog::Log(LogTag(), "SetBannerVisible: false");
    SdkAd::SetBannerVisible(PositionId(), false);
    _hasVisible = false;
    _canCallBack = false;
    return;
  }
  // A refusal leaves _hasVisible false, so the next SetVisible(true) asks the filters again.
  if (!CheckFilter4Show()) return;
  _hasVisible = true;
  AdEvent local;
  // Later shows still write the name into a given event, but only the first one sends the event.
  AdEvent& ev = NamedEvent(event, local);
  if (!_hasLoading) {
    nlohmann::ordered_json layout;
    layout["isTop"] = _isTop;
    layout["marginLeft"] = _marginLeft;
    layout["marginRight"] = _marginRight;
    layout["marginTop"] = _marginTop;
    layout["marginBottom"] = _marginBottom;
    layout["event"] = ev.ToJson();
    _canCallBack = true;
    SdkAd::Load2ShowBanner(PositionId(), layout.dump());
  }
  // Set after the first permitted show, this keeps the layout from being sent again.
  _hasLoading = true;
  _canCallBack = true;
  SdkAd::SetBannerVisible(PositionId(), true);
}

}  // namespace sdk::ad::position
