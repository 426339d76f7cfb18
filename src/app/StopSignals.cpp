#include "app/StopSignals.h"

#include <csignal>
#include <string>

namespace app {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

void SetAction(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  // Calls the signal interrupts carry on, so output and the store see no EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, previous);
}

// Async-signal-safe: one store and two sigaction calls.
void OnStopSignal(int signal) {
  if (g_received == 0) g_received = signal;
  SetAction(SIGINT, SIG_DFL, nullptr);
  SetAction(SIGTERM, SIG_DFL, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  g_received = 0;
  SetAction(SIGINT, OnStopSignal, &g_previousInt);
  SetAction(SIGTERM, OnStopSignal, &g_previousTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &g_previousInt, nullptr);
  sigaction(SIGTERM, &g_previousTerm, nullptr);
}

int StopSignals::received() { return g_received; }

std::string SignalName(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace app
