/*
 * Drives the framework from the engine's callbacks and fetches the time over the web when asked.
 * Each engine frame runs the player first, then the tween library, then the current UI stage. A
 * time request walks the address list in a coroutine, turns the first usable Date header into Unix
 * seconds and hands them to the player. Destroying the component that the player points to unlinks
 * the two and resets the system state.
 */
#include "core/SPlayerComponent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>

#include "core/SDataManager.h"
#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"
#include "platform/uitk/Stage.h"
#include "ui/tw.h"

namespace Master {

namespace {
constexpr std::string_view kWebTimeTag = "RequestWebTime";
constexpr float kWebTimeTimeoutSeconds = 5.0f;
}  // namespace

SPlayerComponent::SPlayerComponent()
    : _timeUrlList{"https://www.google.com", "https://www.microsoft.com", "https://www.apple.com",
                   "https://www.amazon.com", "https://www.wikipedia.org", "https://www.cloudflare.com",
                   "https://www.github.com", "https://www.mozilla.org"} {}

// The tweening library's own clock runs on scaled time whether or not the game is running;
// the framework's manual clock moves inside SPlayer::Update. The UI toolkit's own tweens,
// transitions and clips follow unscaled time.
void SPlayerComponent::Update() {
  // The link is null until it is set and again after OnDestroy; the tweens and the stage still
  // advance then.
  if (_player) _player->Update();
  tw::Manager().Update(engine::Time::deltaTime());
  if (uitk::Stage* stage = uitk::Stage::Current()) stage->Update(engine::Time::unscaledDeltaTime());
}

void SPlayerComponent::OnApplicationPause(bool paused) {
  if (paused) return;
  SDataManager::instance().SaveAllDataOnFrame();
  SDateManager::instance().EnterForeground();
}

void SPlayerComponent::OnApplicationQuit() { SDataManager::instance().SaveAllDataNow(); }

void SPlayerComponent::OnDestroy() {
  // A component that the player does not hold as its own must not end the system state.
  if (!_player || _player->_component != this) return;
  // Both links are cut before the reset, because the reset ends the player they refer to.
  _player->_component = nullptr;
  _player = nullptr;
  // The player's object lives as long as its Runtime: the system state ends with it.
  SystemState::Reset();
}

void SPlayerComponent::StartSendTimeRequest() {
  // The flag is set before the coroutine starts and cleared at its end, so a call in between only
  // logs.
  if (_isRequesting) {
    Util::LogDebug(kWebTimeTag, std::string_view("Web Time Is Requesting Return!!! "));
    return;
  }
  Util::LogDebug(kWebTimeTag, std::string_view("Web Time Start Request"));
  _isRequesting = true;
  StartCoroutine(RequestWebTime());
}

engine::Routine SPlayerComponent::RequestWebTime() {
  for (size_t index = 0; index < _timeUrlList.size(); ++index) {
    // A copy, because the rotation below moves the list's elements before the log line uses the
    // address.
    const std::string url = _timeUrlList[index];
    Util::LogDebug(kWebTimeTag, "Start request web:" + url);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->timeout(kWebTimeTimeoutSeconds);
    request->redirectLimit(engine::WebRequest::kMaxRedirects);  // home pages often redirect; https stays https
    request->Send();
    co_await request;

    std::optional<int64_t> seconds;
    std::string error = request->error();
    if (request->result() == engine::WebResult::Success) {
      const std::string date = request->GetResponseHeader("Date");
      seconds = ParseHttpDate(date);
      if (!seconds) error = date.empty() ? "no Date header" : "bad Date header: " + date;
    }
    if (seconds) {
      // Moves the address that answered to the front and keeps the order of the rest: with index
      // 2, [a, b, c, d] becomes [c, a, b, d]. The next request starts with it.
      std::rotate(_timeUrlList.begin(), _timeUrlList.begin() + static_cast<std::ptrdiff_t>(index),
                  _timeUrlList.begin() + static_cast<std::ptrdiff_t>(index) + 1);
      Util::LogDebug(kWebTimeTag, "Successful:" + url, "timeStamp:" + std::to_string(*seconds));
      (_player ? *_player : SPlayer::instance()).ResponseServerTime(*seconds);
    } else {
      Util::LogDebug(kWebTimeTag, "Failed:" + url, "error:" + error);
    }
    // The wait follows a success too, so isRequesting() is still true while the player handles the
    // time.
    co_await engine::NextFrame{};
    if (seconds) break;
  }
  _isRequesting = false;
}

std::optional<int64_t> SPlayerComponent::ParseHttpDate(std::string_view text) {
  // IMF-fixdate only: "Sun, 06 Nov 1994 08:49:37 GMT". In the shape, '9' is a digit, 'a' a letter of the
  // weekday and 'b' one of the month; everything else stands for itself.
  static constexpr std::string_view kShape = "aaa, 99 bbb 9999 99:99:99 GMT";
  static constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The equal length keeps the fixed offsets used below inside the text.
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const char want = kShape[i];
    // Letters pass here unchecked; the table lookups below settle them, case-sensitively.
    if (want == 'a' || want == 'b') continue;
    if (want == '9' ? (text[i] < '0' || text[i] > '9') : text[i] != want) return std::nullopt;
  }
  auto digits = [text](size_t at, size_t width) {
    int value = 0;
    for (size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const auto weekday = std::find(kWeekdays.begin(), kWeekdays.end(), text.substr(0, 3));
  const auto month = std::find(kMonths.begin(), kMonths.end(), text.substr(8, 3));
  if (weekday == kWeekdays.end() || month == kMonths.end()) return std::nullopt;
  const int day = digits(5, 2), year = digits(12, 4), hour = digits(17, 2), minute = digits(20, 2),
            second = digits(23, 2);
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month - kMonths.begin() + 1)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // Rejects days such as 31 Feb before the conversion to a day count. Second 60 is let through for
  // leap seconds and counts as the first second of the next minute.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const sys_days days{date};
  // c_encoding() gives 0 for Sunday, which is why kWeekdays has to start with "Sun".
  if (std::chrono::weekday{days}.c_encoding() != static_cast<unsigned>(weekday - kWeekdays.begin()))
    return std::nullopt;
  // For the sample date above: 9075 days * 86400 + 8 * 3600 + 49 * 60 + 37 = 784111777.
  return int64_t{days.time_since_epoch().count()} * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

}  // namespace Master
