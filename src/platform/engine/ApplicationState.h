// The runtime's application values behind Application.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace engine {

struct ApplicationState {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string browserCommand;
  std::vector<std::string> openedUrls;
  // Browser processes not yet reaped.
  std::vector<pid_t> children;
  int targetFrameRate = -1;
  int sleepTimeout = -2;
  bool runInBackground = false;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool restartRequested = false;

  void ReapChildren();
};

}  // namespace engine
