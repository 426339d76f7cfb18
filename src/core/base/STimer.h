// Keyed frame timers: repeating or counted callbacks stepped with frame time.
// Named timers can be replaced, paused, resumed, re-clocked and removed by key.
#pragma once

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
  // One timer, linked into the timer list in insertion order.
  class TimerNode {
   public:
    float interval() const { return _interval; }
    float passTime() const { return _passTime; }
    int32_t runIndex() const { return _runIndex; }
    bool disposed() const { return _disposed; }
    bool running() const { return _running; }

   private:
    friend class STimer;
    TimerNode* _next = nullptr;
    TimerNode* _prev = nullptr;
    float _interval = 0;
    float _passTime = 0;
    std::optional<std::string> _key;
    int32_t _runIndex = 0;
    int32_t _runCount = 0;
    std::function<void()> _listener;
    bool _disposed = false;
    bool _running = true;
    bool _tagToAdd = false;
    // Free-pool / pending-reclaim chain; separate from the list links, which a
    // running walk may still follow.
    TimerNode* _poolNext = nullptr;
  };

  STimer() = default;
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
  void Update(float delta);

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct KeyEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };

  TimerNode* Find(std::string_view key) const;
  TimerNode* NewNode();
  void Recycle(TimerNode* node);
  void RemoveNode(TimerNode* node);
  void Link(TimerNode* node);
  void StepNode(TimerNode* node, float delta);
  void EndUpdate();

  bool _isLocked = false;
  int _updateDepth = 0;
  TimerNode* _head = nullptr;
  TimerNode* _tail = nullptr;
  std::unordered_map<std::string, TimerNode*, KeyHash, KeyEq> _timers;
  std::vector<TimerNode*> _delayAddList;
  int32_t _count = 0;

  std::vector<std::unique_ptr<TimerNode>> _storage;
  TimerNode* _freeNodes = nullptr;
  TimerNode* _pendingReclaim = nullptr;
};

}  // namespace Master
