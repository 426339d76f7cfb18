// Fixture for ad tests: a headless Runtime with the SDK started over the fixed proxy,
// bridge logging on (so every protocol call shows up as a "UBridge:[Do]--..." line) and
// a recorder for listener events and actions in the order they happen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdAction.h"
#include "ads/position/AdPosition.h"
#include "platform/engine/LogCapture.h"
#include "sdk/Sdk.h"
#include "sdk/SdkTest.h"
#include "support/RuntimeFixture.h"

namespace adtest {

inline const char* TypeName(sdk::ad::AdType type) {
  switch (type) {
    case sdk::ad::AdType::AdShow: return "Show";
    case sdk::ad::AdType::AdReward: return "Reward";
    case sdk::ad::AdType::AdClose: return "Close";
    case sdk::ad::AdType::AdFail: return "Fail";
    case sdk::ad::AdType::AdClick: return "Click";
  }
  return "?";
}

class AdsFixture : public bktest::RuntimeFixture {
 protected:
  void SetUp() override {
    sdk::Sdk::OnGameInit();
    sdk::SdkTest::SetVantorLog(true);
    log.Clear();
  }

  // Lines of bridge calls containing the text, e.g. "[Do]--ad_loadAd--7--".
  size_t Sent(std::string_view text) const { return log.Count(text); }

  // Listener that writes "<position>:<type>" into the trace.
  sdk::ad::AdAction Recorder() {
    return sdk::ad::AdAction(this, [this](int32_t position, sdk::ad::AdType type) {
      trace.push_back(std::to_string(position) + ":" + TypeName(type));
    });
  }
  // An action that writes its name into the trace.
  std::function<void()> Mark(std::string name) {
    return [this, name = std::move(name)] { trace.push_back(name); };
  }

  engine::LogCapture log;
  std::vector<std::string> trace;
};

}  // namespace adtest
