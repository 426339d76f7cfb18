/*
 * Measures how long the game was away by storing the local time as text and subtracting it from
 * the current local time in the next Awake. FormatLocal and ParseLocal are inverse steps built on
 * the two calendar conversions, so no system time zone call is needed. The result goes into the
 * shared MetaState, where ts() reads it; SaveTime moves the stored time but leaves that result
 * alone until another Awake.
 */
#include "meta/TimeLastSession.h"

#include <cstdio>

#include "core/base/Now.h"
#include "meta/MetaState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace meta {

namespace {

constexpr const char* kKey = "LastSession";

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at its end.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives era 4
  // and doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil with the same March-based year. Day 0 gives yoe 369, doy 306 and mp 10,
// which is 1 January 1970.
void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Rounds down where plain division rounds towards zero: -1 by 86400 gives -1, so FormatLocal gets
// second 86399 of the day before, not a negative time.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int64_t TimeLastSession::NowLocalSeconds() { return Master::Now::UnixSeconds() + Master::Now::UtcOffsetSeconds(); }

std::string TimeLastSession::FormatLocal(int64_t localSeconds) {
  const int64_t days = FloorDiv(localSeconds, 86400);
  const int64_t secondOfDay = localSeconds - days * 86400;
  int64_t y = 0, m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  const int64_t hour = secondOfDay / 3600;
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
  const int64_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%lld/%lld/%lld %lld:%02lld:%02lld %s", static_cast<long long>(m),
                static_cast<long long>(d), static_cast<long long>(y), static_cast<long long>(hour12),
                static_cast<long long>(secondOfDay / 60 % 60), static_cast<long long>(secondOfDay % 60),
                hour < 12 ? "AM" : "PM");
  return text;
}

std::optional<int64_t> TimeLastSession::ParseLocal(const std::string& text) {
  int m = 0, d = 0, y = 0, h = 0, min = 0, s = 0, used = 0;
  char half[3] = {};
  // The %n does not count as a conversion, hence 7. It records where reading stopped, so the size
  // test below can refuse trailing text.
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &m, &d, &y, &h, &min, &s, half, &used) != 7) {
    return std::nullopt;
  }
  const std::string suffix(half);
  if (static_cast<size_t>(used) != text.size() || (suffix != "AM" && suffix != "PM")) return std::nullopt;
  if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1 || y > 9999 || h < 1 || h > 12 || min > 59 || s > 59 || min < 0 ||
      s < 0) {
    return std::nullopt;
  }
  // The remainder turns 12 into 0 before the PM half is added: 12 AM is 0, 12 PM is 12, 1 PM is
  // 13.
  const int64_t hour = (h % 12) + (suffix == "PM" ? 12 : 0);
  return DaysFromCivil(y, m, d) * 86400 + hour * 3600 + min * 60 + s;
}

void TimeLastSession::Awake() {
  MetaState& state = MetaState::Get();
  // Cleared first because the state outlives the scene; both early returns below then leave 0, not
  // an older absence.
  state.ts = 0;
  if (!engine::PlayerPrefs::HasKey(kKey)) return;
  const std::string stored = engine::PlayerPrefs::GetString(kKey);
  const std::optional<int64_t> last = ParseLocal(stored);
  if (!last) {
    engine::Debug::LogWarning("zbr TimeLastSession: unreadable LastSession " + stored);
    return;
  }
  // A clock set back before the last save counts as no time away.
  const int64_t away = NowLocalSeconds() - *last;
  state.ts = away > 0 ? away : 0;
}

void TimeLastSession::OnApplicationPause(bool paused) {
  if (paused) SaveTime();
}

void TimeLastSession::OnApplicationFocus(bool focused) {
  if (focused) SaveTime();
}

void TimeLastSession::SaveTime() { engine::PlayerPrefs::SetString(kKey, FormatLocal(NowLocalSeconds())); }

int64_t TimeLastSession::ts() { return MetaState::Get().ts; }

}  // namespace meta
