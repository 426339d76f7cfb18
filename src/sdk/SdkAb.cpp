/*
 * Reads A/B values and network time through bridge::Mgr and tells listeners when new ones arrive.
 * Init registers OnAction with Mgr; a callback then goes from OnAction through the Loom queue to
 * HandleOnMainThread, which updates the shared State before it runs the listeners. Only
 * allowGameFun and the "time has arrived" flag are kept between calls; the other reads go to the
 * bridge each time.
 */
#include "sdk/SdkAb.h"

#include <algorithm>

#include "core/base/SystemState.h"
#include "core/base/TextCompare.h"
#include "sdk/SdkConst.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/utils/Loom.h"

namespace sdk {

namespace C = SdkConst;
using bridge::Mgr;

namespace {

// Erases only the first equal entry, so a listener added twice needs two removals; an unknown one
// is ignored.
void Remove(std::vector<SdkAb::Action>& list, const SdkAb::Action& action) {
  auto it = std::find(list.begin(), list.end(), action);
  if (it != list.end()) list.erase(it);
}

// By index over copies: a listener may add or remove listeners.
void RunAll(const std::vector<SdkAb::Action>& list) {
  // The size is read again on each pass, so a listener appended during the run is still called in
  // that run.
  for (size_t i = 0; i < list.size(); ++i) {
    const SdkAb::Action action = list[i];
    action();
  }
}

}  // namespace

SdkAb::State& SdkAb::state() { return Master::SystemState::Of<State>(); }

void SdkAb::Init() {
  auto& s = state();
  // The stored handler doubles as the "already initialised" mark, which keeps a second call from
  // registering it twice.
  if (s.onAction) return;
  s.onAction = SdkAction::OnAction(&SdkAb::OnAction);
  Mgr::addAction(s.onAction);
  UpdateAllowGameFun();
}

std::string SdkAb::GetAbStringValue(const std::string& key, const std::string& defaultValue) {
  // A remote value that is really empty also yields the default.
  std::string answer = Mgr::GetString(C::AB_STRING_VALUE, 0, key);
  return answer.empty() ? defaultValue : answer;
}

int32_t SdkAb::GetAbIntValue(const std::string& key, int32_t defaultValue) {
  const int32_t answer = Mgr::GetInt(C::AB_INT_VALUE, 0, key);
  return answer == C::DEFAULT_INT ? defaultValue : answer;
}

float SdkAb::GetAbFloatValue(const std::string& key, float defaultValue) {
  const float answer = Mgr::GetFloat(C::AB_FLOAT_VALUE, 0, key);
  return answer == C::DEFAULT_FLOAT ? defaultValue : answer;
}

bool SdkAb::GetAbBooleanValue(const std::string& key) { return Mgr::Is(C::AB_BOOLEAN_VALUE, 0, key); }

bool SdkAb::IsRateOpen() { return GetAbBooleanValue(FUN_RATE_SWITCH); }

bool SdkAb::AllowGameFun() { return state().allowGameFun; }

void SdkAb::UpdateAllowGameFun() { state().allowGameFun = Mgr::Is(C::ALLOW_GAME_FUN, 0, ""); }

// Once the time callback has set the flag, the bridge is no longer asked. A true answer from the
// bridge is not stored, so until then each call asks again.
bool SdkAb::HadInitNtpTime() { return state().hadInitNtpTime || Mgr::Is(C::AB_HAS_INIT_NTP_TIME, 0, ""); }

int64_t SdkAb::GetCurrentNtpTime() { return Mgr::GetLong(C::AB_NTP_TIME, 0, ""); }

void SdkAb::AddAbListener(const Action& action) { state().abActions.push_back(action); }
void SdkAb::RemoveAbListener(const Action& action) { Remove(state().abActions, action); }
void SdkAb::AddNtpListener(const Action& action) { state().ntpActions.push_back(action); }
void SdkAb::RemoveNtpListener(const Action& action) { Remove(state().ntpActions, action); }

// The key is captured by copy because the reference may be gone when the queued call runs. Without
// a current Loom the notification is dropped.
void SdkAb::OnAction(const std::string& key, int32_t, const std::string&) {
  // May run on a native thread: only the queue is touched here.
  if (auto* loom = utils::Loom::Current()) loom->QueueOnMainThread([key] { HandleOnMainThread(key); });
}

void SdkAb::HandleOnMainThread(const std::string& key) {
  auto& s = state();
  if (Master::EqualsIgnoreCase(key, C::AB_ON_SUCCESS)) {
    // Refreshed before the listeners run, so AllowGameFun already gives them the new answer.
    UpdateAllowGameFun();
    RunAll(s.abActions);
  } else if (Master::EqualsIgnoreCase(key, C::AB_ON_CURRENT_SERVER_TIME)) {
    // Set first, so HadInitNtpTime is true inside the listeners.
    s.hadInitNtpTime = true;
    RunAll(s.ntpActions);
  }
}

}  // namespace sdk
