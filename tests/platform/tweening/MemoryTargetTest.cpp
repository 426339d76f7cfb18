// Tweens on plain memory take their own step; they must write exactly what the same tween
// through a getter and a setter writes, step by step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Probe.h"

namespace tweening {
namespace {

using test::Probe;

// Adds up to 3.7 s, which has to outlast each tween compared below, pauses included, because
// completion is checked at the end. The zero step covers an Update in which no time passes.
constexpr float kSteps[] = {0.1f, 0.15f, 0.3f, 0.0f, 0.45f, 0.5f, 0.7f, 1.0f, 0.5f};

// Makes the tween on `memory` when given, else through `probe`.
template <typename T>
using Make = std::function<Tween(TweenManager&, T* memory, Probe<T>* probe)>;
// Runs after each step on both sides: the value (to move it from outside) and the tween.
template <typename T>
using Between = std::function<void(int step, T& value, Tween& tween)>;

// Builds the same tween twice, once on plain memory and once through a Probe, and drives both with
// equal steps. Each side has its own manager, built with the same argument, so neither can disturb
// the other. `make` receives exactly one non-null source and must choose its overload by that.
template <typename T>
void ExpectSameAsAccessors(T initial, const Make<T>& make, const Between<T>& between = {}) {
  TweenManager byMemory(5);
  TweenManager byAccessors(5);
  T memory = initial;
  Probe<T> probe{initial};
  int memoryDone = 0;
  int accessorsDone = 0;
  Tween onMemory = make(byMemory, &memory, nullptr).OnComplete([&] { ++memoryDone; });
  Tween onAccessors = make(byAccessors, nullptr, &probe).OnComplete([&] { ++accessorsDone; });
  int step = 0;
  for (const float dt : kSteps) {
    byMemory.Update(dt);
    byAccessors.Update(dt);
    // Compares exactly, without a tolerance, because both forms are meant to do the same
    // arithmetic.
    ASSERT_EQ(memory, probe.value) << "after step " << step;
    ASSERT_EQ(onMemory.IsActive(), onAccessors.IsActive()) << "after step " << step;
    ASSERT_EQ(memoryDone, accessorsDone) << "after step " << step;
    // An empty function tests as false, so cases that pass no `between` skip this.
    if (between) {
      // Runs on both sides after the comparison, so an outside change is first seen by the next
      // step.
      between(step, memory, onMemory);
      between(step, probe.value, onAccessors);
    }
    ++step;
  }
  // Without this, two tweens that both did nothing would also pass.
  EXPECT_EQ(memoryDone, 1);
}

TEST(MemoryTarget, WritesWhatTheSameTweenThroughAccessorsWrites) {
  SCOPED_TRACE("float, delayed, eased, two loops");
  ExpectSameAsAccessors<float>(2.0f, [](TweenManager& m, float* memory, Probe<float>* p) {
    Tween t = memory ? m.ToFloat(memory, 5.0f, 1.0f) : m.ToFloat(p->get(), p->set(), 5.0f, 1.0f);
    return t.SetDelay(0.2f).SetEase(Ease::OutQuad).SetLoops(2);
  });
}

TEST(MemoryTarget, KeepsStartReadingPausingAndManualStepsOfAccessorTweens) {
  {
    SCOPED_TRACE("float, relative, the value moved from outside before it starts");
    ExpectSameAsAccessors<float>(
        1.0f,
        [](TweenManager& m, float* memory, Probe<float>* p) {
          Tween t = memory ? m.ToFloat(memory, 3.0f, 2.0f) : m.ToFloat(p->get(), p->set(), 3.0f, 2.0f);
          return t.SetDelay(0.3f).SetRelative(true);
        },
        [](int step, float& value, Tween&) {
          // Only 0.1 s of the 0.3 s delay has passed at this point. If one side read its start
          // value on creation and the other when the delay ended, they would now come apart.
          if (step == 0) value = 10.0f;
        });
  }
  {
    SCOPED_TRACE("float, paused for two steps, then moved by Goto");
    ExpectSameAsAccessors<float>(
        0.0f,
        [](TweenManager& m, float* memory, Probe<float>* p) {
          return memory ? m.ToFloat(memory, 1.0f, 2.0f) : m.ToFloat(p->get(), p->set(), 1.0f, 2.0f);
        },
        [](int step, float&, Tween& tween) {
          // Pauses at 0.25 s, so the steps of 0.3 and 0 are not counted. After the second of them
          // Goto moves to 0.25 + 0.25 = 0.5 s and plays on.
          if (step == 1) tween.Pause();
          if (step == 3) tween.Goto(tween.Elapsed() + 0.25f, true);
        });
  }
  {
    SCOPED_TRACE("int64");
    // The eased values between 7 and 1007 are mostly not whole, so both forms have to convert to
    // integers in the same way.
    ExpectSameAsAccessors<int64_t>(7, [](TweenManager& m, int64_t* memory, Probe<int64_t>* p) {
      Tween t = memory ? m.ToInt64(memory, 1007, 1.5f) : m.ToInt64(p->get(), p->set(), 1007, 1.5f);
      return t.SetEase(Ease::InCubic);
    });
  }
}

TEST(MemoryTarget, VectorsShakesAndPathsMatchTheirAccessorForms) {
  {
    SCOPED_TRACE("2D");
    ExpectSameAsAccessors<Vector2>({1.0f, -1.0f}, [](TweenManager& m, Vector2* memory, Probe<Vector2>* p) {
      return memory ? m.ToVec2(memory, {3.0f, 5.0f}, 2.0f) : m.ToVec2(p->get(), p->set(), {3.0f, 5.0f}, 2.0f);
    });
  }
  {
    SCOPED_TRACE("3D on Y only, X moved from outside meanwhile");
    ExpectSameAsAccessors<Vector3>(
        {1.0f, 2.0f, 3.0f},
        [](TweenManager& m, Vector3* memory, Probe<Vector3>* p) {
          // X is overwritten after each step, so a form that also wrote X, or put back an old one,
          // would differ from the other.
          return memory ? m.ToVec3(memory, {9.0f, 10.0f, 11.0f}, 2.0f, AxisConstraint::Y)
                        : m.ToVec3(p->get(), p->set(), {9.0f, 10.0f, 11.0f}, 2.0f, AxisConstraint::Y);
        },
        [](int step, Vector3& value, Tween&) { value.x = static_cast<float>(step); });
  }
  {
    SCOPED_TRACE("shake");
    // Needs both managers to produce the same shake, hence the equal constructor arguments above.
    ExpectSameAsAccessors<Vector3>({4.0f, 5.0f, 6.0f}, [](TweenManager& m, Vector3* memory, Probe<Vector3>* p) {
      return memory ? m.Shake(memory, 1.5f) : m.Shake(p->get(), p->set(), 1.5f);
    });
  }
  {
    SCOPED_TRACE("path inside a sequence");
    ExpectSameAsAccessors<Vector3>({0.0f, 0.0f, 0.0f}, [](TweenManager& m, Vector3* memory, Probe<Vector3>* p) {
      const std::vector<Vector3> waypoints{{4.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 0.0f}};
      PathOptions options;
      options.type = PathType::CatmullRom;
      Tween path =
          memory ? m.Path(memory, waypoints, 1.0f, options) : m.Path(p->get(), p->set(), waypoints, 1.0f, options);
      Sequence s = m.CreateSequence();
      s.AppendInterval(0.2f).Append(path);
      // Two loops of 0.2 + 1 s take 2.4 s. The sequence is what gets returned, so activity and
      // completion are checked on it and not on the path.
      s.SetLoops(2);
      return Tween(s);
    });
  }
}

TEST(MemoryTarget, ANullTargetReadsZeroWritesNothingAndStillCompletes) {
  TweenManager manager;
  int completed = 0;
  // The cast gives the null the pointer type that the plain memory form takes.
  manager.ToFloat(static_cast<float*>(nullptr), 1.0f, 0.5f).OnComplete([&] { ++completed; });
  manager.ToVec3(static_cast<Vector3*>(nullptr), {1.0f, 1.0f, 1.0f}, 0.5f, AxisConstraint::Z);
  // Two half steps cover a write in mid-flight as well as the final one; neither may touch the
  // null target.
  manager.Update(0.25f);
  manager.Update(0.25f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(manager.TweenCount(), 0);
}

}  // namespace
}  // namespace tweening
