// Firing order of many timers against a small reference model: the plain
// step-every-timer-in-list-order walk the timer list has always had. Both see
// the same random script (intervals, run counts, keys, pauses, re-arms and
// removals, many of them made by callbacks while a step runs) and must fire
// the same timers in the same order on the same frames, with the same clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/STimer.h"

namespace Master {
namespace {

// Every timer stepped every frame, in list order, with float clocks.
class ReferenceTimer {
 public:
  // A live key keeps its node, and so its place in the firing order and its paused state; just the
  // callback, interval, run count and clock start anew. Without such a node a new one goes to the
  // tail, or waits in _delayAdd while a step runs.
  void SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key = std::nullopt,
                int32_t runCount = 1) {
    Node* node = nullptr;
    if (key) {
      Node* existing = Find(*key);
      if (existing && !existing->disposed) node = existing;
    }
    if (!node) {
      // Nodes are owned here until the whole object goes, so the raw pointers in the list, the map
      // and _delayAdd stay valid even after a removal.
      _nodes.push_back(std::make_unique<Node>());
      node = _nodes.back().get();
      node->key = key;
      // The map is filled at once, so a timer still waiting to be linked can already be found,
      // changed or removed by key.
      if (key) _timers[*key] = node;
      if (_locked) {
        node->toAdd = true;
        _delayAdd.push_back(node);
      } else {
        Link(node);
      }
    }
    node->listener = std::move(callback);
    node->interval = interval;
    node->runCount = runCount;
    node->runIndex = 0;
    node->passTime = 0;
  }
  void RemoveTimer(std::string_view key) {
    Node* node = Find(key);
    if (!node) return;
    // A lone linked node has no neighbours, hence the head and tail tests. A node that passes none
    // of them is still waiting in _delayAdd; it is only marked, and Update then leaves it out.
    if (node->prev || node->next || _head == node || _tail == node) {
      RemoveNode(node);
      return;
    }
    _timers.erase(std::string(key));
    node->toAdd = false;
    node->disposed = true;
  }
  void PauseTimerByKey(std::string_view key) {
    if (Node* n = Find(key)) n->running = false;
  }
  void ResumeTimerByKey(std::string_view key) {
    if (Node* n = Find(key)) n->running = true;
  }
  void ReClock(std::string_view key) {
    if (Node* n = Find(key)) n->passTime = 0;
  }
  void SetInterval(std::string_view key, float v) {
    if (Node* n = Find(key)) n->interval = v;
  }
  void SetPassTime(std::string_view key, float v) {
    if (Node* n = Find(key)) n->passTime = v;
  }
  void CallTimer(std::string_view key) {
    // Makes a timer with a positive interval due: with interval 2 the clock becomes 2, and even a
    // step of 0 fires it. A paused timer keeps waiting.
    if (Node* n = Find(key)) n->passTime = n->interval;
  }
  float GetPassTime(std::string_view key) const {
    const Node* n = Find(key);
    return n ? n->passTime : 0.0f;
  }
  float GetLeftTime(std::string_view key) const {
    const Node* n = Find(key);
    // Negative while a timer is behind: interval 1 with 2.5 on the clock gives -1.5.
    return n ? n->interval - n->passTime : 0.0f;
  }
  int32_t GetRunIndex(std::string_view key) const {
    const Node* n = Find(key);
    return n ? n->runIndex : 0;
  }
  bool HasTimer(std::string_view key) const {
    const Node* n = Find(key);
    return n && !n->disposed;
  }
  // Linked timers only; one made during a step is not counted until the step is over.
  int32_t Count() const { return _count; }
  void Clear() {
    for (Node* n = _head; n;) {
      Node* next = n->next;
      n->listener = nullptr;
      n->disposed = true;
      n->toAdd = false;
      // Cutting the links also ends a walk in progress, since Update reads next after the callback
      // returns.
      n->next = n->prev = nullptr;
      n = next;
    }
    _head = _tail = nullptr;
    _count = 0;
    _timers.clear();
  }
  void Update(float delta) {
    if (_count <= 0) return;
    _locked = true;
    for (Node* n = _head; n;) {
      Step(n, delta);
      // Read after Step, so a neighbour removed by the callback is already bypassed.
      Node* next = n->next;
      if (n->disposed) n->next = n->prev = nullptr;
      n = next;
    }
    _locked = false;
    // Linked after the walk, so a timer made during a step gets its first time in the next one.
    for (Node* n : _delayAdd) {
      if (!n->disposed && n->toAdd) {
        n->toAdd = false;
        Link(n);
      }
    }
    _delayAdd.clear();
  }

 private:
  struct Node {
    Node* next = nullptr;
    Node* prev = nullptr;
    float interval = 0;
    float passTime = 0;
    std::optional<std::string> key;
    int32_t runIndex = 0;
    // Zero or less repeats without end.
    int32_t runCount = 0;
    std::function<void()> listener;
    bool disposed = false;
    bool running = true;
    // Set while the node waits in _delayAdd.
    bool toAdd = false;
  };

  Node* Find(std::string_view key) const {
    auto found = _timers.find(std::string(key));
    return found == _timers.end() ? nullptr : found->second;
  }
  void Link(Node* n) {
    n->prev = _tail;
    n->next = nullptr;
    if (_tail)
      _tail->next = n;
    else
      _head = n;
    _tail = n;
    ++_count;
  }
  void RemoveNode(Node* n) {
    // Keeps a second removal from lowering _count twice.
    if (n->disposed) return;
    n->toAdd = false;
    if (n->prev)
      n->prev->next = n->next;
    else
      _head = n->next;
    if (n->next)
      n->next->prev = n->prev;
    else
      _tail = n->prev;
    if (n->key) {
      auto found = _timers.find(*n->key);
      // The key may belong to a newer node by now, for instance when Clear emptied the map while
      // this one was waiting; that entry must stay.
      if (found != _timers.end() && found->second == n) _timers.erase(found);
    }
    n->listener = nullptr;
    n->disposed = true;
    // During a walk a removed node keeps its next link so that the walk can leave it. If a
    // callback removes its own timer and then the following one, the walk still passes over both
    // dead nodes to the third.
    if (!_locked) n->next = n->prev = nullptr;
    --_count;
  }
  // Fires at most once per step and carries the rest over: interval 1 and a step of 3.5 fire once
  // and leave 2.5, so two further steps of 0 fire again and leave 0.5.
  void Step(Node* n, float delta) {
    if (!n->running || n->disposed) return;
    const float old = n->passTime;
    n->passTime = old + delta;
    if (n->passTime < n->interval) return;
    // A timer without an interval needs time on its clock before the step. With steps of 0.1 the
    // first only moves it from 0 to 0.1, and the second fires.
    if (n->interval <= 0 && old <= 0) return;
    n->passTime -= n->interval;
    n->runIndex += 1;
    if (n->runCount > 0 && n->runIndex >= n->runCount) {
      std::function<void()> callback = std::move(n->listener);
      // Removed before the last call, so a callback that sets the same key again gets a new node
      // at the tail instead of this spent one.
      RemoveNode(n);
      if (callback) callback();
      return;
    }
    if (!n->listener) return;
    // Held in a local while it runs, so that a callback may remove or re-arm its own timer without
    // destroying itself.
    std::function<void()> callback = std::move(n->listener);
    n->listener = nullptr;
    callback();
    // Put back unless the timer was removed or SetTimer gave it a new callback in the meantime.
    if (!n->disposed && !n->listener) n->listener = std::move(callback);
  }

  bool _locked = false;
  Node* _head = nullptr;
  Node* _tail = nullptr;
  std::unordered_map<std::string, Node*> _timers;
  std::vector<Node*> _delayAdd;
  std::vector<std::unique_ptr<Node>> _nodes;
  int32_t _count = 0;
};

struct Script {
  uint32_t seed;
  // Both the number of timers made at the start and the number of different keys.
  int timers;
  int frames;
  float longScale;         // > 0: timers of (10-59 s) x this, as the shared timer mostly holds
  bool backwards = false;  // some frames step clocks back
};

// GoogleTest finds this by the argument type and uses it to print the parameter.
void PrintTo(const Script& s, std::ostream* os) { *os << "seed " << s.seed; }

// Runs one script on a timer and returns the trace: every firing, and after
// every frame the clocks of every key.
template <class Timer>
std::vector<std::string> RunScript(const Script& script) {
  Timer timer;
  // The callbacks draw from this generator too, so the first firing that differs shifts every
  // later choice and the traces drift apart.
  std::mt19937 rng(script.seed);
  std::vector<std::string> trace;
  const int keyCount = script.timers;
  auto key = [](int k) { return "k" + std::to_string(k); };
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  auto interval = [&]() -> float {
    if (script.longScale > 0) {
      // From 10 to just under 60 seconds before scaling.
      return script.longScale * (10.0f + static_cast<float>(pick(50)) + static_cast<float>(pick(1000)) * 0.001f);
    }
    // One in eight is zero, two cases give short or quarter-second intervals that can tie, and the
    // other five give 0.01 to 3 seconds.
    switch (pick(8)) {
      case 0: return 0.0f;
      case 1: return static_cast<float>(pick(5)) * 0.25f;
      case 2: return 0.001f * static_cast<float>(1 + pick(40));
      default: return 0.01f * static_cast<float>(1 + pick(300));
    }
  };
  auto runCount = [&] {
    const int32_t counts[] = {1, 1, 2, 3, 5, 0, -1, 0};
    return counts[pick(8)];
  };
  int frame = 0;
  int made = 0;
  // Declared ahead of makeTimer because the two call each other: a firing may act, and an action
  // may make a timer.
  std::function<void(int)> act;
  std::function<void()> makeTimer = [&] {
    // Captured by value, so the trace names the timer that was made and not the key, which several
    // timers share over time.
    const int id = made++;
    const bool named = pick(4) != 0;
    std::optional<std::string> name;
    if (named) name = key(pick(keyCount));
    timer.SetTimer(
        interval(),
        [&, id] {
          trace.push_back("f" + std::to_string(frame) + ":" + std::to_string(id));
          // Runs inside Update, so one firing in three may change the list under the walk.
          if (pick(3) == 0) act(pick(12));
        },
        name, runCount());
  };
  act = [&](int what) {
    const std::string k = key(pick(keyCount));
    switch (what) {
      case 0:
      case 1: makeTimer(); break;
      case 2: timer.RemoveTimer(k); break;
      case 3: timer.PauseTimerByKey(k); break;
      case 4: timer.ResumeTimerByKey(k); break;
      case 5: timer.ReClock(k); break;
      case 6: timer.SetInterval(k, interval()); break;
      case 7: timer.SetPassTime(k, static_cast<float>(pick(100)) * 0.013f); break;
      case 8: timer.CallTimer(k); break;
      // The float's bits are logged, so a difference in the last place shows up.
      case 9: trace.push_back("p" + k + "=" + std::to_string(std::bit_cast<uint32_t>(timer.GetPassTime(k)))); break;
      case 10: trace.push_back("l" + k + "=" + std::to_string(std::bit_cast<uint32_t>(timer.GetLeftTime(k)))); break;
      default:
        // About one action in 480, as it takes away the timers the rest of the script needs.
        if (pick(40) == 0) timer.Clear();
        break;
    }
  };
  for (int i = 0; i < script.timers; ++i) makeTimer();
  // Sets the outer variable that the callbacks log, so it must not be declared anew here.
  for (frame = 0; frame < script.frames; ++frame) {
    float delta = 1.0f / 60.0f;
    // Mixes normal frames with standstills, short random steps and jumps of up to 0.375 seconds
    // that leave many timers due together.
    switch (pick(10)) {
      case 0: delta = 0.0f; break;
      case 1: delta = 0.001f * static_cast<float>(1 + pick(100)); break;
      case 2: delta = static_cast<float>(pick(4)) * 0.125f; break;
      case 3:
        if (script.backwards) delta = -0.05f;
        break;
      default: break;
    }
    if (pick(4) == 0) act(pick(12));
    timer.Update(delta);
    std::string state = "s" + std::to_string(frame) + " n" + std::to_string(timer.Count());
    for (int k = 0; k < keyCount; ++k) {
      const std::string name = key(k);
      if (!timer.HasTimer(name)) continue;
      state += " " + name + ":" + std::to_string(timer.GetRunIndex(name)) + "/" +
               std::to_string(std::bit_cast<uint32_t>(timer.GetPassTime(name)));
    }
    trace.push_back(state);
  }
  return trace;
}

class STimerOrder : public ::testing::TestWithParam<Script> {};

TEST_P(STimerOrder, FiresLikeTheReferenceWalk) {
  const std::vector<std::string> expected = RunScript<ReferenceTimer>(GetParam());
  const std::vector<std::string> actual = RunScript<STimer>(GetParam());
  // The script must make the timers work: many firings, many of them in one frame.
  const auto fires = std::count_if(expected.begin(), expected.end(), [](const std::string& e) { return e[0] == 'f'; });
  EXPECT_GT(fires, 100);
  // The common part is compared before the sizes, so a failure names the first entry that differs
  // and not just a length.
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    ASSERT_EQ(actual[i], expected[i]) << "at trace entry " << i;
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(actual[i], expected[i]) << "at trace entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Scripts, STimerOrder,
                         ::testing::Values(Script{1, 60, 1000, 0}, Script{2, 120, 300, 0}, Script{3, 300, 200, 0},
                                           Script{4, 15, 2000, 0}, Script{5, 200, 4000, 1}, Script{6, 60, 3000, 0},
                                           Script{7, 500, 600, 0}, Script{8, 80, 5000, 1}, Script{9, 80, 2000, 0, true},
                                           Script{10, 40, 4000, 1, true},
                                           // Longer than the history the sleepers may hold on to.
                                           Script{11, 30, 40000, 8}));

}  // namespace
}  // namespace Master
