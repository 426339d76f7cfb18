// One named place where an ad may appear: its number on the native side, its filters,
// its listeners and the handling of the SDK's ad callbacks. Base of the five kinds.
//
// The OnAction handler registered with the SDK only posts to the main-thread queue; the
// callback's effects run there on a later frame. The handler is removed again when the
// position is destroyed, and queued work for a destroyed position is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdAction.h"
#include "ads/AdEvent.h"
#include "ads/AdType.h"
#include "ads/filter/IAdFilter.h"
#include "core/base/CursorList.h"
#include "sdk/SdkAction.h"

namespace sdk::ad::position {

class AdPosition {
 public:
  static constexpr const char* DAILY_COUNT_PREFIX = "Daily_Count_";

  AdPosition(std::string name, int32_t positionId);
  virtual ~AdPosition();
  AdPosition(const AdPosition&) = delete;
  AdPosition& operator=(const AdPosition&) = delete;

  int32_t PositionId() const { return _positionId; }
  const std::string& Name() const { return _name; }
  int32_t dailyCount() const { return _dailyCount; }
  bool canCallBack() const { return _canCallBack; }
  const std::vector<std::shared_ptr<filter::IAdFilter>>& AdFilters() const { return _adFilters; }

  virtual std::string LogTag() const = 0;

  // Appends filters in the given order.
  template <class... Filters>
  void AddAdFilter(Filters... filters) {
    (_adFilters.push_back(std::move(filters)), ...);
  }
  void AddAdListener(const AdAction& listener);
  void RemoveAdListener(const AdAction& listener);

  void LoadAd();
  bool HadCache();

  virtual bool CheckFilter4Load();
  // Every filter in order; stops at the first refusal.
  bool CheckFilter4Show();

  void OnFilterShow();
  // Resets the daily count and every filter; called by the positions' owner on a new day.
  void OnNewDay();
  void setCanCallBack(bool value) { _canCallBack = value; }

  // SDK callback handler; may run on any thread.
  void OnAction(const std::string& key, int32_t intValue, const std::string& strValue);

 protected:
  // The VIP filters only (all must allow; none means allow): loading for banner, native, full.
  bool CheckVipFilters();
  void NotifyListeners(AdType type);
  // "[<kind>,name:<name>,pId:<number>]"
  std::string MakeLogTag(std::string_view kind) const;
  // The given event, or `local` when none is given, with the name put under ExtKey1.
  AdEvent& NamedEvent(AdEvent* given, AdEvent& local) const;
  // Banner and native: asking for the visibility already set is only logged.
  bool IsVisibilityUnchanged(bool visible, bool hasVisible) const;
  // Clears the action before running it, so it runs once even if it starts another show.
  static void RunOnce(std::function<void()>& action);

  virtual void onAdLoaded() {}
  virtual void onAdFailed() {}
  virtual void onAdExpanded() {}
  virtual void onAdCollapsed() {}
  virtual void onAdVideoStarted() {}
  virtual void onAdVideoComplete() {}
  virtual void onAdShow();
  virtual void onAdClicked() {}
  virtual void onAdClosed() {}
  virtual void onAdReward() {}

  bool _canCallBack = false;

 private:
  void HandleOnMainThread(const std::string& key);

  int32_t _positionId;
  std::string _name;
  std::string _key;
  std::vector<std::shared_ptr<filter::IAdFilter>> _adFilters;
  sdk::SdkAction::OnAction _onAction;
  Master::CursorList<AdAction> _adActions;
  int32_t _dailyCount = 0;
  // Queued callback work holds a weak reference, so it is dropped once the position is gone.
  std::shared_ptr<AdPosition*> _self;
};

}  // namespace sdk::ad::position
