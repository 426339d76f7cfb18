// The wait list of dialog-opening actions: it runs only after a second with no dialog open,
// one action per frame, in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SDialogManager.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::SDialogManager;

// Checks when SDialogManager runs the actions of its wait list, by counting frames rather than
// seconds. A frame is 1/60 s, so the required second without a dialog is 60 frames. An action may
// itself open a dialog, which then holds back the ones behind it until it closes and another
// second has passed.
class DialogQueueTest : public UiFixture {
 protected:
  // Frames until `done` holds, at most `limit`; the count, or -1.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    // Counts from 1 and tests after the step, so the result is the frame in which the condition
    // first held.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return -1;
  }
  SDialogManager& manager() { return SDialogManager::instance(); }
};

TEST_F(DialogQueueTest, AQueuedActionRunsAfterOneSecondWithoutADialog) {
  int runs = 0;
  manager().AddDialogToWaitList([&] { ++runs; });
  EXPECT_EQ(FramesUntil([&] { return runs > 0; }), 60);
}

TEST_F(DialogQueueTest, ActionsThatOpenNoDialogRunInConsecutiveFrames) {
  std::vector<int> frames;
  int frame = 0;
  manager().AddDialogToWaitList([&] { frames.push_back(frame); });
  manager().AddDialogToWaitList([&] { frames.push_back(frame); });
  // The loop uses the variable the actions capture, so each records the frame it ran in: the first
  // at 60, the second at 61 with no further wait.
  for (frame = 1; frame <= 70; ++frame) Step();
  EXPECT_EQ(frames, (std::vector<int>{60, 61}));
}

TEST_F(DialogQueueTest, AnInsertedActionAtZeroRunsFirst) {
  std::vector<std::string> order;
  manager().AddDialogToWaitList([&] { order.push_back("first added"); });
  manager().InsertDialogToWaitList([&] { order.push_back("inserted"); }, 0);
  StepSeconds(1.2f);
  EXPECT_EQ(order, (std::vector<std::string>{"inserted", "first added"}));
}

TEST_F(DialogQueueTest, AnOpenDialogHoldsTheQueueAndTheSecondCountsFromItsClose) {
  auto dialog = RecordingDialog::OpenDialog();
  int runs = 0;
  manager().AddDialogToWaitList([&] {
    ++runs;
    OtherDialog::OpenDialog();
  });
  manager().AddDialogToWaitList([&] { ++runs; });
  StepSeconds(3);
  EXPECT_EQ(runs, 0);

  dialog->Close();
  // The 3 s spent behind the dialog count for nothing; the full 60 frames start at the close.
  EXPECT_EQ(FramesUntil([&] { return runs > 0; }), 60);
  EXPECT_TRUE(OtherDialog::isShowing());
  StepSeconds(2);
  EXPECT_EQ(runs, 1) << "the dialog the first action opened holds the second";

  manager().CloseDialog<OtherDialog>();
  EXPECT_EQ(FramesUntil([&] { return runs > 1; }), 60);
}

TEST_F(DialogQueueTest, CheckDialogWaitListRunsAtOnceOnlyWithoutADialog) {
  int runs = 0;
  manager().AddDialogToWaitList([&] { ++runs; });
  auto dialog = RecordingDialog::OpenDialog();
  manager().CheckDialogWaitList();
  EXPECT_EQ(runs, 0);
  dialog->Close();
  // An explicit check skips the one-second wait, and the action leaves the list when it runs.
  manager().CheckDialogWaitList();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(manager().waitCount(), 0u);
}

}  // namespace
}  // namespace uitest
