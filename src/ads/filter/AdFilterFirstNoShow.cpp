#include "ads/filter/AdFilterFirstNoShow.h"

#include <utility>

#include "ads/position/AdPosition.h"
#include "core/PlayerPrefsMgr.h"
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
  const int32_t hadCheckTimes = PlayerPrefsMgr::GetInt(_key, 0);
  PlayerPrefsMgr::SetInt(_key, hadCheckTimes + 1);
  PlayerPrefsMgr::Save();
  const std::string tag = position.LogTag();
  if (_firstNoShowTimes <= 0) {
    sdk::SdkLog::Log(tag, "---AdFilterFirstNoShow:YES", "---target:0");
    return true;
  }
  const bool allow = _firstNoShowTimes < hadCheckTimes + 1;
  sdk::SdkLog::Log(tag, "---AdFilterFirstNoShow:", allow ? "YES" : "NO", "---hadCheckTimes:", hadCheckTimes,
                   "---target:", _firstNoShowTimes);
  return allow;
}

void AdFilterFirstNoShow::OnShow(const position::AdPosition&) {}

void AdFilterFirstNoShow::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetInt(_key, 0);
  PlayerPrefsMgr::Save();
}

}  // namespace sdk::ad::filter
