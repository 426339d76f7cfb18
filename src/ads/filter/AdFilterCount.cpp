/*
 * Decides whether a show attempt may go ahead by counting the refusals since the last show. Filter
 * raises the saved count on each refusal and OnShow puts it back to 0, so the pause works only if
 * OnShow is called after a real show.
 */
#include "ads/filter/AdFilterCount.h"

#include <utility>

#include "ads/position/AdPosition.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/Debug.h"
#include "sdk/SdkAb.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::filter {

using Master::PlayerPrefsMgr;

AdFilterCount::AdFilterCount(const std::string& name, std::string abKey, int32_t defaultIntervalCount,
                             bool needResetEverDay)
    : _key(KEY_PREFIX + name),
      _abKey(std::move(abKey)),
      _intervalCount(defaultIntervalCount),
      _needResetEverDay(needResetEverDay) {}

void AdFilterCount::UpdateAbContent() {
  // The current threshold is the fallback, so a value fetched once stays in force when a later
  // lookup finds none.
  if (!_abKey.empty()) _intervalCount = sdk::SdkAb::GetAbIntValue(_abKey, _intervalCount);
}

bool AdFilterCount::Filter(const position::AdPosition& position) {
  UpdateAbContent();
  const std::string tag = position.LogTag();
  if (_intervalCount <= 0) {
    sdk::SdkLog::Log(tag, "---AdFilterCount:YES", "---target:0");
    return true;
  }
  int32_t count = PlayerPrefsMgr::GetInt(_key, -1);
  if (count < -1) {
    // Below "never" is no count: read it as never.
    engine::Debug::LogError("AdFilterCount: saved count under \"" + _key +
                            "\" is out of range: " + std::to_string(count));
    count = -1;
  }
  if (count == -1) {
    sdk::SdkLog::Log(tag, "---AdFilterCount:", "YES(Never)", "---target:", _intervalCount);
    return true;
  }
  // With a threshold of 2 and a show just recorded, the saved count goes 0, 1, 2: two attempts are
  // refused and the third is allowed. Allowing does not change the count, so attempts stay allowed
  // until OnShow.
  const bool allow = count >= _intervalCount;
  sdk::SdkLog::Log(tag, "---AdFilterCount:", allow ? "YES" : "NO", "---hasCount:", count, "---target:", _intervalCount);
  if (allow) return true;
  // Reached only while count is below the threshold, so the addition cannot overflow.
  PlayerPrefsMgr::SetInt(_key, count + 1);
  PlayerPrefsMgr::Save();
  return false;
}

void AdFilterCount::OnShow(const position::AdPosition& position) {
  sdk::SdkLog::Log(position.LogTag(), "AdFilterCount:OnShow()");
  PlayerPrefsMgr::SetInt(_key, 0);
  PlayerPrefsMgr::Save();
}

void AdFilterCount::Reset() {
  if (!_needResetEverDay) return;
  // -1 rather than 0: the next attempt is allowed at once instead of starting a new pause.
  PlayerPrefsMgr::SetInt(_key, -1);
  PlayerPrefsMgr::Save();
}

}  // namespace sdk::ad::filter
