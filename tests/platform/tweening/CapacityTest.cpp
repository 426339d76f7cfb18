/*
 * Checks that the tween manager's pools stop growing once they are large enough. Each frame
 * creates a burst of tweens and sequences and then updates far enough to finish them all, so the
 * next frame can reuse their slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Probe.h"

namespace tweening {
namespace {

using test::Probe;

// One frame of play: a burst of tweens and sequences, all finished by the next burst.
void Churn(TweenManager& manager, Probe<float>& p, int tweens, int sequences) {
  for (int i = 0; i < tweens; ++i) manager.ToFloat(p.get(), p.set(), 1.0f, 0.5f);
  for (int i = 0; i < sequences; ++i) {
    Sequence s = manager.CreateSequence();
    s.Append(manager.ToFloat(p.get(), p.set(), 1.0f, 0.25f)).AppendInterval(0.1f).AppendCallback([] {});
  }
  // One second outlasts both the 0.5 s tweens and the 0.35 s sequences.
  manager.Update(1.0f);
}

TEST(TweenCapacity, PresetPoolsDoNotGrowInPlay) {
  TweenManager manager;
  manager.SetCapacity(750, 300);
  Probe<float> p;
  // Sequence children count as tweens too: 450 + 300 = 750 tweens and 300 sequences, exactly the
  // preset.
  for (int frame = 0; frame < 5; ++frame) Churn(manager, p, 450, 300);
  EXPECT_EQ(manager.PoolGrowCount(), 0);
  EXPECT_EQ(manager.TweenCount(), 0);
}

TEST(TweenCapacity, PoolsGrowPastThePresetAndReuseSlotsAfterwards) {
  TweenManager manager;
  manager.SetCapacity(10, 1);
  Probe<float> p;
  Churn(manager, p, 400, 100);
  const int grown = manager.PoolGrowCount();
  EXPECT_GT(grown, 0);
  for (int frame = 0; frame < 5; ++frame) Churn(manager, p, 400, 100);
  EXPECT_EQ(manager.PoolGrowCount(), grown);
}

}  // namespace
}  // namespace tweening
