// The test switches of the native side: whether bridge lines are logged and
// whether the build runs in test mode. Read once at start-up from "testConfig".
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/JsonConvert.h"

namespace sdk {

class SdkTest {
 public:
  static void Init();

  static bool IsNeedLog() { return NeedLog(); }
  static bool NeedLog() { return State().needLog; }
  static void NeedLog(bool value) { State().needLog = value; }
  static bool TestMode() { return State().testMode; }
  static void TestMode(bool value) { State().testMode = value; }
  static const std::string& testConfig() { return State().testConfig; }

  // Turns bridge logging on or off here and on the native side.
  static void SetVantorLog(bool isLog);
  static void SetTestMode(bool isTestMode);

  // The switch under testKey as T; the default when missing, unconvertible or the text does not parse.
  template <class T>
  static T GetTest(const std::string& testKey, T defaultValue) {
    const std::string& text = State().testConfig;
    if (text.empty() || testKey.empty()) return defaultValue;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    return JsonConvert::Member<T>(json, testKey).value_or(defaultValue);
  }

 private:
  // Kept in the system state.
  struct Switches {
    std::string testConfig;
    bool needLog = false;
    bool testMode = false;
  };
  static Switches& State();
};

}  // namespace sdk
