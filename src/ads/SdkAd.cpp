/*
 * Maps each ad operation to one call on the bridge manager, with no state of its own. Commands go
 * through Mgr::Do, yes/no questions and the show calls through Mgr::Is, whose answer is returned
 * unchanged, and counters through Mgr::GetInt. Event arguments become text through
 * Expand::CheckToJson, so a null event is sent as "{}", while calls without extra data send an
 * empty text.
 */
#include "ads/SdkAd.h"

#include "ads/Expand.h"
#include "sdk/SdkConst.h"
#include "sdk/bridge/Mgr.h"

namespace sdk::ad {

using sdk::bridge::Mgr;
namespace C = sdk::SdkConst;

void SdkAd::LoadAd(int32_t position) { Mgr::Do(C::AD_LOAD_AD, position, false, ""); }

void SdkAd::LoadRewardAd(int32_t position) { Mgr::Do(C::AD_LOAD_REWARD_AD, position, false, ""); }

void SdkAd::Load2ShowRewardAd(int32_t position, const AdEvent* event) {
  Mgr::Do(C::AD_LOAD_2_SHOW_REWARD, position, false, Expand::CheckToJson(event));
}

// The caller's text is forwarded as it is, with no check that it is JSON; the same holds for the
// other operations that take `json`.
void SdkAd::Load2ShowBanner(int32_t position, const std::string& json) {
  Mgr::Do(C::AD_LOAD_2_SHOW_BANNER, position, false, json);
}

void SdkAd::Load2ShowNative(int32_t position, const std::string& json) {
  Mgr::Do(C::AD_LOAD_2_SHOW_NATIVE, position, false, json);
}

// Unlike the Load2Show calls, the Show calls give the caller an answer, so they go through
// Mgr::Is.
bool SdkAd::ShowOrLoadAd(int32_t position, const AdEvent* event) {
  return Mgr::Is(C::AD_SHOW_OR_LOAD_AD, position, Expand::CheckToJson(event));
}

bool SdkAd::ShowOpenAd(int32_t position, const AdEvent* event) {
  return Mgr::Is(C::AD_SHOW_OPEN_AD, position, Expand::CheckToJson(event));
}

bool SdkAd::ShowAd(int32_t position, const AdEvent* event) {
  return Mgr::Is(C::AD_SHOW_AD, position, Expand::CheckToJson(event));
}

bool SdkAd::ShowRewardAd(int32_t position, const AdEvent* event) {
  return Mgr::Is(C::AD_SHOW_REWARD_AD, position, Expand::CheckToJson(event));
}

// The two visibility calls are the ones that use the boolean argument; the other Do calls pass
// false.
void SdkAd::SetBannerVisible(int32_t position, bool visible) { Mgr::Do(C::AD_BANNER_VISIBLE, position, visible, ""); }

void SdkAd::SetNativteVisible(int32_t position, bool visible) { Mgr::Do(C::AD_NATIVE_VISIBLE, position, visible, ""); }

void SdkAd::UpdateNativeXyWh(int32_t position, const std::string& json) {
  Mgr::Do(C::AD_NATIVE_UPDATE_XY_WH, position, false, json);
}

void SdkAd::CloseAd(int32_t position, const std::string& json) { Mgr::Do(C::AD_CLOSE_AD, position, false, json); }

bool SdkAd::HadCache(int32_t position) { return Mgr::Is(C::AD_HAD_CACHE, position, ""); }

bool SdkAd::IsNativeAdFillView(int32_t position) { return Mgr::Is(C::AD_NATIVE_AD_IS_FILL_VIEW, position, ""); }

void SdkAd::AdPageShow(int32_t position, const AdEvent* event) {
  Mgr::Do(C::AD_AD_PAGE_SHOW, position, false, Expand::CheckToJson(event));
}

void SdkAd::AdPageClick(int32_t position, const AdEvent* event) {
  Mgr::Do(C::AD_AD_PAGE_CLICK, position, false, Expand::CheckToJson(event));
}

// The counters belong to no position, so 0 is passed in its place.
int32_t SdkAd::GetFullAdTimes() { return Mgr::GetInt(C::AD_FULL_AD_TIMES, 0, ""); }

int32_t SdkAd::GetRewardAdTimes() { return Mgr::GetInt(C::AD_REWARD_AD_TIMES, 0, ""); }

}  // namespace sdk::ad
