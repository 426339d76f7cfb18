/*
 * Keeps a native ad's rectangle and visibility and passes changes of either to the native side.
 * Moving the rectangle does not depend on visibility, and no filter is asked for it.
 */
#include "ads/position/NativeAd.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "ads/SdkAd.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::position {

NativeAd::NativeAd(std::string name, int32_t positionId) : AdPosition(std::move(name), positionId) {}

std::string NativeAd::LogTag() const { return MakeLogTag("NativeAd"); }

void NativeAd::updateXyWh(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (x != _x || y != _y || w != _w || h != _h) _change = true;
  _x = x;
  _y = y;
  _w = w;
  _h = h;
  SendXyWh();
}

void NativeAd::SendXyWh() {
  // _change starts out true, so the first call sends even an untouched rectangle of zeros. After
  // that only a differing x, y, w or h sends again.
  if (!_change) return;
  _change = false;
  nlohmann::ordered_json rect;
  rect["x"] = _x;
  rect["y"] = _y;
  rect["w"] = _w;
  rect["h"] = _h;
  SdkAd::UpdateNativeXyWh(PositionId(), rect.dump());
}

bool NativeAd::PreShow() {
  if (!CheckFilter4Load()) return false;
  SdkAd::LoadAd(PositionId());
  return true;
}

void NativeAd::SetVisible(bool visible) {
  if (IsVisibilityUnchanged(visible, _hasVisible)) return;
  if (!visible) {
    sdk::SdkLog::Log(LogTag(), "SetNativteVisible: false");
    SdkAd::SetNativteVisible(PositionId(), false);
    _hasVisible = false;
    _canCallBack = false;
    return;
  }
  if (!CheckFilter4Show()) return;
  _hasVisible = true;
  _canCallBack = true;
  SdkAd::SetNativteVisible(PositionId(), true);
  // updateXyWh sends at once, so this sends only when no rectangle has gone out yet.
  SendXyWh();
}

void NativeAd::Load2Show(AdEvent* event) {
  AdEvent local;
  // The load request goes out before SetVisible asks the filters; a refusal there stops only the
  // switch to visible.
  SdkAd::Load2ShowNative(PositionId(), NamedEvent(event, local).ToString());
  SetVisible(true);
}

void NativeAd::CloseAd() { SdkAd::CloseAd(PositionId(), ""); }

bool NativeAd::IsFillView() { return SdkAd::IsNativeAdFillView(PositionId()); }

}  // namespace sdk::ad::position
