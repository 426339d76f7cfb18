// SIGINT and SIGTERM ask the main loop to stop: the handler only records the signal and
// puts both back to their default action, so a second signal ends the process at once.
#pragma once

#include <string>

namespace app {

// "SIGINT", "SIGTERM", else "signal N".
std::string SignalName(int signal);

class StopSignals {
 public:
  // Installs the handlers; the destructor restores the previous ones.
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal received, or 0.
  static int received();
};

}  // namespace app
