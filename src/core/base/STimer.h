// Keyed frame timers: repeating or counted callbacks stepped with frame time.
// Named timers can be replaced, paused, resumed, re-clocked and removed by key.
//
// A step fires, in list (insertion) order, every timer whose float clock
// reaches its interval, exactly as stepping each timer's clock every frame
// would. It only touches timers that are close to due: those are stepped
// every frame; the others wait in heaps keyed by a safe lower bound of the
// time they could first be due, and catch up on the frames they slept
// through (kept in a short history of deltas) when they wake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Master {

class STimer {
 public:
  STimer();
  STimer(const STimer&) = delete;
  STimer& operator=(const STimer&) = delete;
  ~STimer();

  // Adds a timer, or re-arms the live timer of `key` in place (a paused one
  // stays paused). A run count of 0 or less repeats forever.
  void SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key = std::nullopt,
                int32_t runCount = 1);
  void RemoveTimer(std::string_view key);
  void PauseTimerByKey(std::string_view key);
  void ResumeTimerByKey(std::string_view key);
  // Restarts the current interval.
  void ReClock(std::string_view key);
  void SetInterval(std::string_view key, float interval);
  void SetPassTime(std::string_view key, float passTime);
  float GetPassTime(std::string_view key) const;
  float GetLeftTime(std::string_view key) const;
  // Makes the timer fire at its next step.
  void CallTimer(std::string_view key);
  int32_t GetRunIndex(std::string_view key) const;
  bool HasTimer(std::string_view key) const;

  int32_t Count() const { return _count; }
  void Clear();
  // Steps every timer once; timers added meanwhile start stepping next frame.
  // A step started from a timer callback does nothing.
  void Update(float delta);

 private:
  // Where a live timer waits for its next step.
  enum class Place : unsigned char { None, Near, Heap, Walk };

  // One timer, linked into the timer list in insertion order. What a step
  // reads comes first, so stepping a timer touches one cache line.
  struct alignas(64) TimerNode {
    // The clock as of the end of frame _lastFrame (for a paused timer: as paused).
    float _passTime = 0;
    float _interval = 0;
    uint64_t _lastFrame = 0;
    uint64_t _seq = 0;  // list position: larger is later
    int32_t _runIndex = 0;
    int32_t _runCount = 0;
    bool _disposed = false;
    bool _running = true;
    bool _tagToAdd = false;
    bool _linked = false;
    Place _place = Place::None;
    int16_t _bucket = 0;
    uint32_t _heapIndex = 0;
    double _wakeKey = 0;  // heap key
    std::function<void()> _listener;
    TimerNode* _next = nullptr;
    TimerNode* _prev = nullptr;
    // The key as stored in _timers, while the timer is mapped there.
    const std::string* _key = nullptr;
    // The chain of sleepers from longest asleep; the free or reclaim chain
    // once disposed.
    TimerNode* _ageNext = nullptr;
    TimerNode* _agePrev = nullptr;
  };

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct KeyEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };

  // Sleeping timers whose clock error bound grows at the same rate.
  using Heap = std::vector<TimerNode*>;
  static constexpr int kMinExponent = -40;
  static constexpr int kMaxExponent = 128;
  static constexpr int kBuckets = kMaxExponent - kMinExponent + 1;

  TimerNode* Find(std::string_view key) const;
  TimerNode* NewNode();
  void Recycle(TimerNode* node);
  void RemoveNode(TimerNode* node);
  void Link(TimerNode* node);

  // Clock of a timer as of now (a walk in progress has not yet stepped the
  // timers after its position).
  float Current(const TimerNode* node) const;
  uint64_t Through(const TimerNode* node) const;
  float Replay(float passTime, uint64_t fromFrame, uint64_t toFrame) const;
  // Brings the stored clock up to now.
  void Sync(TimerNode* node);
  // Puts a live, running, linked timer where its next step will find it.
  void Schedule(TimerNode* node);
  void Unschedule(TimerNode* node);
  // After a change to a scheduled timer's clock or interval.
  void Reschedule(TimerNode* node);
  void Sleep(TimerNode* node);
  static bool StaysNear(const TimerNode* node, float span);

  void HeapPush(TimerNode* node);
  void HeapRemove(TimerNode* node);
  void SiftUp(Heap& heap, uint32_t index);
  void SiftDown(Heap& heap, uint32_t index);
  double BucketClock(int bucket) const;
  void UpdateWakeBounds();
  void WakeDue(bool all);

  void Walk(float delta);
  void StepNode(TimerNode* node, float old, float now);
  void FinishWalk(bool completed);
  void EndUpdate();
  void TrimHistory();

  int32_t _count = 0;
  TimerNode* _head = nullptr;
  TimerNode* _tail = nullptr;
  std::unordered_map<std::string, TimerNode*, KeyHash, KeyEq> _timers;
  std::vector<TimerNode*> _delayAddList;
  uint64_t _nextSeq = 1;

  // Frame clock: frames stepped, deltas of recent frames, and the sums the
  // wake bounds are measured in.
  uint64_t _frame = 0;
  std::vector<float> _history;
  uint64_t _historyBase = 1;  // frame of _history[0]
  double _sum = 0;
  double _sumError = 0;
  double _movingFrames = 0;
  float _lastDelta = 0;

  std::array<Heap, kBuckets> _heaps;
  std::array<uint64_t, (kBuckets + 63) / 64> _usedBuckets{};
  double _wakeSum = 0;
  double _wakeFrames = 0;
  bool _wakeBoundsStale = true;
  TimerNode* _ageHead = nullptr;
  TimerNode* _ageTail = nullptr;

  // The running step: the near timers in list order, the woken ones, and those
  // changed by a callback ahead of the walk.
  bool _walking = false;
  uint64_t _cursor = 0;
  TimerNode* _current = nullptr;  // the timer whose callback runs
  std::vector<TimerNode*> _near;
  std::vector<TimerNode*> _nextNear;
  std::vector<TimerNode*> _woken;
  std::vector<TimerNode*> _ahead;
  size_t _nearIndex = 0;  // the walk's read position in _near
  size_t _nearKept = 0;   // near timers kept in place so far
  bool _nearInPlace = true;
  size_t _wokenIndex = 0;

  std::vector<std::unique_ptr<TimerNode[]>> _storage;
  size_t _slabSize = 0;
  size_t _slabUsed = 0;
  TimerNode* _freeNodes = nullptr;
  TimerNode* _pendingReclaim = nullptr;
};

}  // namespace Master
