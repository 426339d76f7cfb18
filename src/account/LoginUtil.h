// The app restart after a log-in moved the player to another local slot.
#pragma once

#include <functional>

namespace account {

class LoginUtil {
 public:
  // Logs " ResetApp", saves, then restarts: through the installed restarter, else by asking the
  // engine (Application::Restart), whose main loop ends and the program starts itself again in
  // place with the same arguments. Headless runs and tests only see the request.
  static void ResetApp();
  // Replaces the restart step (tests record it; a platform shell may start its own).
  static void SetRestarter(std::function<void()> restarter);
};

}  // namespace account
