// Application facts and requests: platform, quit/restart, opening addresses in the browser.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
 public:
  static RuntimePlatform platform();
  // True while a Runtime is current.
  static bool isPlaying();
  static void Quit();
  // Asks the app's main loop to relaunch (sets Runtime::restartRequested()).
  static void Restart();
  // Hands an http/https/mailto address to the configured browser command (no shell);
  // with none configured the address is logged and recorded. Other schemes are refused.
  static void OpenURL(const std::string& url);
  // Addresses accepted by OpenURL, in order.
  static const std::vector<std::string>& openedUrls();
  static std::string persistentDataPath();

  static int targetFrameRate();
  static void targetFrameRate(int fps);
  static bool runInBackground();
  static void runInBackground(bool value);
  // Seconds of inactivity before the screen dims; negative = never (the platform constants).
  static int sleepTimeout();
  static void sleepTimeout(int value);
  static bool isFocused();
};

}  // namespace engine
