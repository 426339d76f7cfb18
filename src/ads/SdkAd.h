// The ad calls of the SDK protocol: one static operation per ad key, each sent through
// the bridge manager with the position number as the integer argument.
#pragma once

#include <cstdint>
#include <string>

#include "ads/AdEvent.h"

namespace sdk::ad {

class SdkAd {
 public:
  static void LoadAd(int32_t position);
  static void LoadRewardAd(int32_t position);
  static void Load2ShowRewardAd(int32_t position, const AdEvent* event);
  static void Load2ShowBanner(int32_t position, const std::string& json);
  static void Load2ShowNative(int32_t position, const std::string& json);
  static bool ShowOrLoadAd(int32_t position, const AdEvent* event);
  static bool ShowOpenAd(int32_t position, const AdEvent* event);
  static bool ShowAd(int32_t position, const AdEvent* event);
  static bool ShowRewardAd(int32_t position, const AdEvent* event);
  static void SetBannerVisible(int32_t position, bool visible);
  static void SetNativteVisible(int32_t position, bool visible);
  static void UpdateNativeXyWh(int32_t position, const std::string& json);
  static void CloseAd(int32_t position, const std::string& json);
  static bool HadCache(int32_t position);
  static bool IsNativeAdFillView(int32_t position);
  static void AdPageShow(int32_t position, const AdEvent* event);
  static void AdPageClick(int32_t position, const AdEvent* event);
  static int32_t GetFullAdTimes();
  static int32_t GetRewardAdTimes();
};

}  // namespace sdk::ad
