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
#include "platform/engine/WebRequest.h"

namespace Master {

namespace {
constexpr std::string_view kWebTimeTag = "RequestWebTime";
constexpr float kWebTimeTimeoutSeconds = 5.0f;
}  // namespace

SPlayerComponent::SPlayerComponent()
    : _timeUrlList{"https://www.google.com",    "https://www.microsoft.com", "https://www.apple.com",
                   "https://www.amazon.com",    "https://www.wikipedia.org", "https://www.cloudflare.com",
                   "https://www.github.com",    "https://www.mozilla.org"} {}

void SPlayerComponent::Update() {
  if (_player) _player->Update();
}

void SPlayerComponent::OnApplicationPause(bool paused) {
  if (paused) return;
  SDataManager::instance().SaveAllDataOnFrame();
  SDateManager::instance().EnterForeground();
}

void SPlayerComponent::OnApplicationQuit() { SDataManager::instance().SaveAllDataNow(); }

void SPlayerComponent::OnDestroy() {
  if (!_player || _player->_component != this) return;
  _player->_component = nullptr;
  _player = nullptr;
  // The player's object lives as long as its Runtime: the system state ends with it.
  SystemState::Reset();
}

void SPlayerComponent::StartSendTimeRequest() {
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
    const std::string url = _timeUrlList[index];
    Util::LogDebug(kWebTimeTag, "Start request web:" + url);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->timeout(kWebTimeTimeoutSeconds);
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
      std::rotate(_timeUrlList.begin(), _timeUrlList.begin() + static_cast<std::ptrdiff_t>(index),
                  _timeUrlList.begin() + static_cast<std::ptrdiff_t>(index) + 1);
      Util::LogDebug(kWebTimeTag, "Successful:" + url, "timeStamp:" + std::to_string(*seconds));
      (_player ? *_player : SPlayer::instance()).ResponseServerTime(*seconds);
    } else {
      Util::LogDebug(kWebTimeTag, "Failed:" + url, "error:" + error);
    }
    co_await engine::NextFrame{};
    if (seconds) break;
  }
  _isRequesting = false;
}

std::optional<int64_t> SPlayerComponent::ParseHttpDate(std::string_view text) {
  // IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT"; the weekday is not checked.
  if (const size_t comma = text.find(','); comma != std::string_view::npos) text.remove_prefix(comma + 1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  auto number = [&text](int& out, size_t width) {
    if (text.size() < width) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + width, out);
    if (ec != std::errc() || end != text.data() + width) return false;
    text.remove_prefix(width);
    return true;
  };
  auto literal = [&text](std::string_view expected) {
    if (text.substr(0, expected.size()) != expected) return false;
    text.remove_prefix(expected.size());
    return true;
  };
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!number(day, 2) || !literal(" ") || text.size() < 3) return std::nullopt;
  const auto month = std::find(kMonths.begin(), kMonths.end(), text.substr(0, 3));
  if (month == kMonths.end()) return std::nullopt;
  text.remove_prefix(3);
  if (!literal(" ") || !number(year, 4) || !literal(" ") || !number(hour, 2) || !literal(":") || !number(minute, 2) ||
      !literal(":") || !number(second, 2) || !literal(" GMT")) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month - kMonths.begin() + 1)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const int64_t days = sys_days{date}.time_since_epoch().count();
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

}  // namespace Master
