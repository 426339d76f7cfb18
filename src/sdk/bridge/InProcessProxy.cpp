#include "sdk/bridge/InProcessProxy.h"

#include <utility>

#include "core/base/Now.h"
#include "sdk/JsonConvert.h"
#include "sdk/SdkConst.h"

namespace sdk::bridge {

namespace C = sdk::SdkConst;

namespace {

int64_t NowUnixMillis() { return Master::Now::UnixMillis(); }

}  // namespace

InProcessProxy::InProcessProxy(ProxySettings settings, ProxyTypeState& typeState)
    : _settings(std::move(settings)), _type(typeState) {}

void InProcessProxy::On(const std::string&, int32_t, const std::string&) {}

void InProcessProxy::Do(const std::string& key, int32_t intValue, bool, const std::string&) {
  if (key == C::AD_LOAD_2_SHOW_REWARD) {
    ++_rewardAdTimes;
    RunSequence({C::AD_ON_AD_SHOW, C::AD_ON_AD_VIDEO_STARTED, C::AD_ON_AD_VIDEO_COMPLETE, C::AD_ON_AD_REWARD_VERIFY,
                 C::AD_ON_AD_CLOSED},
                intValue);
  }
}

bool InProcessProxy::Is(const std::string& key, int32_t intValue, const std::string& strValue) {
  if (key == C::AD_SHOW_OR_LOAD_AD) {
    ++_fullAdTimes;
    RunSequence({C::AD_ON_AD_SHOW, C::AD_ON_AD_CLOSED}, intValue);
    return ShowOrLoadAdAnswer();
  }
  if (key == C::AD_SHOW_OPEN_AD || key == C::AD_SHOW_AD) {
    RunSequence({C::AD_ON_AD_SHOW, C::AD_ON_AD_CLOSED}, intValue);
    return true;
  }
  if (key == C::AD_SHOW_REWARD_AD) {
    ++_rewardAdTimes;
    RunSequence({C::AD_ON_AD_SHOW, C::AD_ON_AD_VIDEO_STARTED, C::AD_ON_AD_VIDEO_COMPLETE, C::AD_ON_AD_REWARD_VERIFY,
                 C::AD_ON_AD_CLOSED},
                intValue);
    return true;
  }
  if (key == C::AD_HAD_CACHE || key == C::NETWORK_OK || key == C::SDK_READY || key == C::AB_HAS_INIT_NTP_TIME) {
    return true;
  }
  if (key == C::ALLOW_GAME_FUN) return AllowGameFun();
  if (key == C::AB_BOOLEAN_VALUE) return HoldsOne(strValue);
  return false;
}

bool InProcessProxy::Jump(const std::string& key, const std::string&, int32_t) {
  OnJump(key);
  return true;
}

void InProcessProxy::Set(const std::string&, int32_t, bool, const std::string&, const std::any&) {}

int32_t InProcessProxy::GetInt(const std::string& key, int32_t, const std::string& strValue) {
  if (key == C::AD_REWARD_AD_TIMES) return _rewardAdTimes;
  if (key == C::AD_FULL_AD_TIMES) return _fullAdTimes;
  if (key == C::AB_INT_VALUE) return JsonConvert::Member<int32_t>(_type.testJson, strValue).value_or(C::DEFAULT_INT);
  return C::DEFAULT_INT;
}

std::string InProcessProxy::GetString(const std::string& key, int32_t, const std::string& strValue) {
  if (key == C::TEST_CONFIG) return _type.testConfig.dump();
  if (key == C::SYS_LANGUAGE_CODE) return "en";
  if (key == C::SYS_COUNTRY_CODE || key == C::AB_NTP_COUNTRY_CODE) return "US";
  if (key == C::APP_NAME) return _settings.appName;
  if (key == C::EMAIL) return _settings.email;
  if (key == C::GA_ID) return _settings.gaId;
  if (key == C::HOST) return _settings.host;
  if (key == C::HEADER) return _settings.header;
  if (key == C::JSON_NAME) return _settings.configJson;
  if (key == C::AB_STRING_VALUE) {
    return JsonConvert::Member<std::string>(_type.testJson, strValue).value_or(C::DEFAULT_STRING);
  }
  return C::DEFAULT_STRING;
}

int64_t InProcessProxy::GetLong(const std::string& key, int32_t, const std::string&) {
  if (key == C::AB_NTP_TIME) return NowUnixMillis();
  return C::DEFAULT_LONG;
}

float InProcessProxy::GetFloat(const std::string& key, int32_t, const std::string& strValue) {
  if (key == C::AB_FLOAT_VALUE) return JsonConvert::Member<float>(_type.testJson, strValue).value_or(C::DEFAULT_FLOAT);
  return C::DEFAULT_FLOAT;
}

double InProcessProxy::GetDouble(const std::string&, int32_t, const std::string&) { return C::DEFAULT_DOUBLE; }

std::any InProcessProxy::GetObject(const std::string&, int32_t, const std::string&) { return {}; }

bool InProcessProxy::AllowGameFun() const {
  return HoldsOne("lucky_gold_switch") || HoldsOne("game_gold_switch") || HoldsOne("value_state") || HoldsOne("zs_k");
}

void InProcessProxy::RunSequence(std::initializer_list<const char*> keys, int32_t position) {
  static const std::string kEmpty;
  const auto& handlers = _actions.Of<SdkAction::OnAction>();
  // By index over a copy of each handler: a handler may add or remove handlers.
  for (size_t i = 0; i < handlers.size(); ++i) {
    const SdkAction::OnAction handler = handlers[i];
    for (const char* key : keys) handler(key, position, kEmpty);
  }
}

bool InProcessProxy::HoldsOne(const std::string& key) const {
  auto it = _type.testJson.find(key);
  return it != _type.testJson.end() && it->is_number() && it->get<double>() == 1.0;
}

}  // namespace sdk::bridge
