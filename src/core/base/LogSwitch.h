// The framework's debug-log and test-mode switches. The SDK's test switches set them.
#pragma once

namespace Master {

class LogSwitch {
 public:
  // Debug logging on (initially true).
  static bool IsLog();
  static void IsLog(bool value);
  // Shows the test-mode buttons (initially false).
  static bool IsTestMode();
  static void IsTestMode(bool value);
};

}  // namespace Master
