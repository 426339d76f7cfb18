/*
 * Carries SDK callbacks to the main thread and turns them there into listener calls, hooks of the
 * derived classes and, for a show, the daily count and the filters' records. Derived classes set
 * _canCallBack before they ask for a show; while it is false, callbacks other than loaded,
 * expanded and collapsed are dropped. Failure and close clear it. The filters are asked before a
 * show and told after it, in the order they were added.
 */
#include "ads/position/AdPosition.h"

#include <algorithm>
#include <utility>

#include "ads/SdkAd.h"
#include "ads/filter/AdFilterVip.h"
#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkLog.h"
#include "sdk/utils/Loom.h"

namespace sdk::ad::position {

using Master::PlayerPrefsMgr;
using Master::Util;
namespace C = sdk::SdkConst;

// The saved count hangs on the name alone: "Shop" gives the key "Daily_Count_Shop", and two
// positions of that name would share it.
AdPosition::AdPosition(std::string name, int32_t positionId)
    : _positionId(positionId),
      _name(std::move(name)),
      _key(DAILY_COUNT_PREFIX + _name),
      _self(std::make_shared<AdPosition*>(this)) {
  _dailyCount = PlayerPrefsMgr::GetInt(_key, 0);
  _onAction = sdk::SdkAction::OnAction(this, &AdPosition::OnAction);
  sdk::Sdk::addAction(_onAction);
}

AdPosition::~AdPosition() { sdk::Sdk::removeAction(_onAction); }

void AdPosition::AddAdListener(const AdAction& listener) { _adActions.Add(listener); }

void AdPosition::RemoveAdListener(const AdAction& listener) { _adActions.Remove(listener); }

void AdPosition::LoadAd() { SdkAd::LoadAd(_positionId); }

bool AdPosition::HadCache() { return SdkAd::HadCache(_positionId); }

bool AdPosition::CheckFilter4Load() { return true; }

bool AdPosition::CheckFilter4Show() {
  // Filters behind the refusing one are not called, so saved state that their Filter would change
  // stays as it was. The order of adding therefore matters. An empty list allows.
  return std::all_of(_adFilters.begin(), _adFilters.end(), [this](const auto& f) { return f->Filter(*this); });
}

bool AdPosition::CheckVipFilters() {
  return std::all_of(_adFilters.begin(), _adFilters.end(), [this](const auto& f) {
    // Other kinds pass without being called, so asking about a load does not touch their saved
    // state.
    return dynamic_cast<const filter::AdFilterVip*>(f.get()) == nullptr || f->Filter(*this);
  });
}

void AdPosition::OnFilterShow() {
  ++_dailyCount;
  PlayerPrefsMgr::SetInt(_key, _dailyCount);
  for (const auto& f : _adFilters) f->OnShow(*this);
}

void AdPosition::OnNewDay() {
  _dailyCount = 0;
  PlayerPrefsMgr::SetInt(_key, _dailyCount);
  for (const auto& f : _adFilters) f->Reset();
}

// An override must call this or OnFilterShow itself, or the show is neither counted nor told to
// the filters.
void AdPosition::onAdShow() { OnFilterShow(); }

void AdPosition::NotifyListeners(AdType type) {
  // A listener may add or remove listeners while they are told.
  _adActions.ForEach([this, type](const AdAction& listener) { listener(_positionId, type); });
}

std::string AdPosition::MakeLogTag(std::string_view kind) const {
  std::string tag = "[";
  tag.append(kind).append(",name:").append(_name).append(",pId:").append(std::to_string(_positionId)).append("]");
  return tag;
}

// A given event is changed in place, so the caller sees the name in it afterwards. `local` must
// outlive the returned reference.
AdEvent& AdPosition::NamedEvent(AdEvent* given, AdEvent& local) const {
  AdEvent& event = given ? *given : local;
  event.Put(AdEvent::ExtKey1, _name);
  return event;
}

bool AdPosition::IsVisibilityUnchanged(bool visible, bool hasVisible) const {
  if (visible != hasVisible) return false;
  sdk::SdkLog::Log(LogTag(), "visible:", visible, ",hasVisible:", hasVisible);
  return true;
}

void AdPosition::RunOnce(std::function<void()>& action) {
  // Emptying the member after the call instead would erase an action that run() has just stored
  // there.
  auto run = std::exchange(action, nullptr);
  if (run) run();
}

void AdPosition::OnAction(const std::string& key, int32_t intValue, const std::string&) {
  // Each position registers its own handler, so the number in the callback decides which one
  // reacts.
  if (intValue != _positionId) return;
  auto* loom = sdk::utils::Loom::Current();
  if (loom == nullptr) return;  // no engine running: nobody to deliver to
  // The key is copied because the caller's string may be gone when the work runs.
  loom->QueueOnMainThread([self = std::weak_ptr<AdPosition*>(_self), key] {
    if (auto alive = self.lock()) (*alive)->HandleOnMainThread(key);
  });
}

// Keys match in any letter case, and an unknown key does nothing. Where both are told, listeners
// come before the hook, so they hear of a close before the caller's close action runs.
void AdPosition::HandleOnMainThread(const std::string& key) {
  if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_LOADED)) {
    onAdLoaded();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_FAILED)) {
    if (!_canCallBack) return;
    NotifyListeners(AdType::AdFail);
    onAdFailed();
    _canCallBack = false;
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_EXPANDED)) {
    onAdExpanded();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_COLLAPSED)) {
    onAdCollapsed();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_VIDEO_STARTED)) {
    if (_canCallBack) onAdVideoStarted();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_VIDEO_COMPLETE)) {
    if (_canCallBack) onAdVideoComplete();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_SHOW)) {
    if (!_canCallBack) return;
    NotifyListeners(AdType::AdShow);
    onAdShow();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_CLICKED)) {
    if (!_canCallBack) return;
    NotifyListeners(AdType::AdClick);
    onAdClicked();
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_CLOSED)) {
    if (!_canCallBack) return;
    NotifyListeners(AdType::AdClose);
    onAdClosed();
    _canCallBack = false;
  } else if (Util::EqualsIgnoreCase(key, C::AD_ON_AD_REWARD_VERIFY)) {
    if (!_canCallBack) return;
    NotifyListeners(AdType::AdReward);
    onAdReward();
  }
}

}  // namespace sdk::ad::position
