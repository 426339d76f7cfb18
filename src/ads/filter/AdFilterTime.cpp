/*
 * Refuses a show until the interval since the last recorded one has passed. OnShow writes the
 * clock's time as text under _key, and Filter reads it back at each check, so the state outlives
 * the object. Filter refreshes the interval first, so a changed AB value counts from the next
 * check on.
 */
#include "ads/filter/AdFilterTime.h"

#include <charconv>
#include <utility>

#include "ads/position/AdPosition.h"
#include "core/GameTimeData.h"
#include "core/PlayerPrefsMgr.h"
#include "core/base/Now.h"
#include "core/base/Saturating.h"
#include "platform/engine/Debug.h"
#include "sdk/SdkAb.h"
#include "sdk/SdkLog.h"

namespace sdk::ad::filter {

using Master::PlayerPrefsMgr;

namespace {
// The end of the calendar's sane window, in milliseconds: no show is saved later than that.
constexpr int64_t kMaxSavedMillis = Master::GameTimeData::kMaxSaneTime * 1000;
}  // namespace

AdFilterTime::AdFilterTime(const std::string& name, std::string abKey, int32_t defaultTimeInterval,
                           bool needResetEverDay)
    : _key(KEY_PREFIX + name),
      _abKey(std::move(abKey)),
      _intervalTime(defaultTimeInterval),
      _needResetEverDay(needResetEverDay) {}

int64_t AdFilterTime::GetLocalTime() { return Master::Now::UnixMillis(); }

void AdFilterTime::UpdateAbContent() {
  // With an empty key the interval given to the constructor stays for good.
  if (!_abKey.empty()) _intervalTime = sdk::SdkAb::GetAbIntValue(_abKey, _intervalTime);
}

int64_t AdFilterTime::ReadLastShowTime() const {
  const std::string text = PlayerPrefsMgr::GetString(_key, "0");
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: for "12ab" parsing stops at "a", ptr differs from end, and
  // the value is refused.
  if (text.empty() || ec != std::errc() || ptr != end) {
    // A bad value must not break every later show check: read it as never shown;
    // the next OnShow writes a valid time over it.
    engine::Debug::LogError("AdFilterTime: saved time under \"" + _key + "\" is not a number: \"" + text + "\"");
    return 0;
  }
  // Both ends of the range are accepted, 0 and kMaxSavedMillis itself.
  if (value < 0 || value > kMaxSavedMillis) {
    engine::Debug::LogError("AdFilterTime: saved time under \"" + _key + "\" is out of range: \"" + text + "\"");
    return 0;
  }
  return value;
}

bool AdFilterTime::Filter(const position::AdPosition& position) {
  UpdateAbContent();
  const int64_t lastShowTime = ReadLastShowTime();
  const std::string tag = position.LogTag();
  // An interval of 0 or less switches the rule off, whatever time is saved.
  if (_intervalTime < 1) {
    sdk::SdkLog::Log(tag, "---AdFilterTime:YES", "---target:0");
    return true;
  }
  // Distance counts in both directions: a saved time 60 s ahead of the clock gives 60000, as one
  // 60 s ago does. A saved 0 gives the whole time since 1970.
  const int64_t diff = Master::Saturating::Abs(Master::Saturating::Sub(GetLocalTime(), lastShowTime));
  // Seconds against milliseconds: with an interval of 30, a diff of 29999 refuses and 30000
  // allows.
  const bool allow = static_cast<float>(_intervalTime) * 1000.0f <= static_cast<float>(diff);
  sdk::SdkLog::Log(tag, "---AdFilterTime:", allow ? "YES" : "NO", "---hasTime:", diff / 1000, "'s", "---target：",
                   _intervalTime, "'s");
  return allow;
}

void AdFilterTime::OnShow(const position::AdPosition& position) {
  sdk::SdkLog::Log(position.LogTag(), "AdFilterTime:,OnShow()");
  PlayerPrefsMgr::SetString(_key, std::to_string(GetLocalTime()));
  PlayerPrefsMgr::Save();
}

void AdFilterTime::Reset() {
  if (!_needResetEverDay) return;
  PlayerPrefsMgr::SetString(_key, "0");
  PlayerPrefsMgr::Save();
}

}  // namespace sdk::ad::filter
