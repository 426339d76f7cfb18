/*
 * Refuses the first checks of a position and allows the later ones. Filter itself advances the
 * saved count, so calling it has a side effect: an extra call just to ask uses up one of the
 * refusals.
 */
#include "ads/filter/AdFilterFirstNoShow.h"

#include <utility>

#include "ads/position/AdPosition.h"
#include "core/PlayerPrefsMgr.h"
#include "core/base/Saturating.h"
#include "platform/engine/Debug.h"
#include "sdk/SdkAb.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::filter {

using Master::PlayerPrefsMgr;

AdFilterFirstNoShow::AdFilterFirstNoShow(const std::string& name, std::string abKey, int32_t defaultNoShowTimes,
                                         bool needResetEverDay)
    : _key(KEY_PREFIX + name),
      _abKey(std::move(abKey)),
      _firstNoShowTimes(defaultNoShowTimes),
      _needResetEverDay(needResetEverDay) {}

void AdFilterFirstNoShow::UpdateAbContent() {
  if (!_abKey.empty()) _firstNoShowTimes = sdk::SdkAb::GetAbIntValue(_abKey, _firstNoShowTimes);
}

bool AdFilterFirstNoShow::Filter(const position::AdPosition& position) {
  UpdateAbContent();
  // Every check counts, whatever its outcome.
  int32_t hadCheckTimes = PlayerPrefsMgr::GetInt(_key, 0);
  if (hadCheckTimes < 0) {
    // No count is negative: read it as no checks yet.
    engine::Debug::LogError("AdFilterFirstNoShow: saved count under \"" + _key +
                            "\" is negative: " + std::to_string(hadCheckTimes));
    hadCheckTimes = 0;
  }
  // The count stops at its limit, where every check is allowed anyway.
  PlayerPrefsMgr::SetInt(_key, Master::Saturating::Increment(hadCheckTimes));
  // Counting and saving come before the target is looked at. Checks made while the target is 0
  // therefore still count if the A/B value later turns positive.
  PlayerPrefsMgr::Save();
  const std::string tag = position.LogTag();
  if (_firstNoShowTimes <= 0) {
    sdk::SdkLog::Log(tag, "---AdFilterFirstNoShow:YES", "---target:0");
    return true;
  }
  // Compares the count from before this check. With a target of 2, the checks see 0, 1 and 2, so
  // the first two are refused and the third is allowed.
  const bool allow = _firstNoShowTimes <= hadCheckTimes;
  sdk::SdkLog::Log(tag, "---AdFilterFirstNoShow:", allow ? "YES" : "NO", "---hadCheckTimes:", hadCheckTimes,
                   "---target:", _firstNoShowTimes);
  return allow;
}

// Shows play no part here, since the count is of checks.
void AdFilterFirstNoShow::OnShow(const position::AdPosition&) {}

// With the daily reset on, the count returns to 0 and the opening refusals start over; otherwise
// they happen once per saved count.
void AdFilterFirstNoShow::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetInt(_key, 0);
  PlayerPrefsMgr::Save();
}

}  // namespace sdk::ad::filter
