// The log sink of the SDK layer: "UBridge:" + every part's text, no separators.
// Unforced lines show only while bridge logging (SdkTest::NeedLog) is on.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "sdk/SdkText.h"

namespace sdk {

class SdkLog {
 public:
  static constexpr const char* LogTag = "UBridge:";

  template <class... P>
  static std::string makeMsg(const P&... parts) {
    std::string line = LogTag;
    (SdkText::Append(line, parts), ...);
    return line;
  }

  template <class... P>
  static void Log(bool isForceLog, const P&... parts) {
    if (Enabled(isForceLog)) WriteInfo(makeMsg(parts...));
  }
  template <class First, class... P>
  requires(!std::same_as<std::decay_t<First>, bool>) static void Log(const First& first, const P&... parts) {
    Log(false, first, parts...);
  }

  template <class... P>
  static void LogWarning(bool isForceLog, const P&... parts) {
    if (Enabled(isForceLog)) WriteWarning(makeMsg(parts...));
  }
  template <class First, class... P>
  requires(!std::same_as<std::decay_t<First>, bool>) static void LogWarning(const First& first, const P&... parts) {
    LogWarning(false, first, parts...);
  }

  template <class... P>
  static void LogError(bool isForceLog, const P&... parts) {
    if (Enabled(isForceLog)) WriteError(makeMsg(parts...));
  }
  template <class First, class... P>
  requires(!std::same_as<std::decay_t<First>, bool>) static void LogError(const First& first, const P&... parts) {
    LogError(false, first, parts...);
  }

 private:
  static bool Enabled(bool isForceLog);
  // On iOS the native side prints information lines ("PrintLog"); elsewhere the engine log does.
  static void WriteInfo(const std::string& line);
  static void WriteWarning(const std::string& line);
  static void WriteError(const std::string& line);
};

}  // namespace sdk
