// SIGINT and SIGTERM are recorded for the main loop; a second signal ends the process.
#include <gtest/gtest.h>

#include <csignal>

#include "app/StopSignals.h"

namespace {

// Checks a StopSignals object by raising real signals in the test process and reading the
// installed handler back through sigaction, which changes nothing when its new action is null.
void (*Disposition(int signal))(int) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

TEST(StopSignals, TheFirstSignalIsRecordedAndBothGoBackToTheirDefault) {
  for (int signal : {SIGINT, SIGTERM}) {
    // Each pass needs a new object: the signal before it put both handlers back to default, and
    // received() must read 0 again.
    app::StopSignals signals;
    EXPECT_EQ(app::StopSignals::received(), 0);
    ASSERT_EQ(raise(signal), 0);
    EXPECT_EQ(app::StopSignals::received(), signal);
    EXPECT_EQ(Disposition(SIGINT), SIG_DFL);
    EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
  }
}

TEST(StopSignals, TheHandlersBeforeComeBackWhenItEnds) {
  std::signal(SIGTERM, SIG_IGN);
  {
    app::StopSignals signals;
    EXPECT_NE(Disposition(SIGTERM), SIG_IGN);
  }
  EXPECT_EQ(Disposition(SIGTERM), SIG_IGN);
  // Dispositions belong to the whole process, so SIG_IGN would otherwise outlive this test.
  std::signal(SIGTERM, SIG_DFL);
}

TEST(StopSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce) {
  EXPECT_EXIT(
      {
        app::StopSignals signals;
        raise(SIGTERM);
        raise(SIGINT);
        std::_Exit(0);  // not reached
      },
      ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
