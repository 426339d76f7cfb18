// The main-thread queue: native callbacks and background work post actions
// here, and the "Loom" object runs them during its next per-frame update.
// The only locks of the system guard its two pending lists.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace sdk::utils {

class Loom final : public engine::MonoBehaviour {
 public:
  static constexpr int32_t MaxThreads = 8;

  struct DelayedQueueItem {
    float Time = 0;  // engine time, in seconds, at which the action is due
    std::function<void()> Action;
  };

  // The queue object, created on a persistent "Loom" object while the engine plays; null otherwise.
  static Loom* Current();

  // A time of 0 runs the action on the next frame; otherwise at the first frame that many seconds later.
  void QueueOnMainThread(std::function<void()> action, float time = 0);
  // Runs the action on a background thread, at most MaxThreads at once; its errors are swallowed.
  static void RunAsync(std::function<void()> action);
  // Background actions running now.
  static int32_t runningThreads() { return _numThreads.load(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline std::atomic<int32_t> _numThreads{0};
  static inline Loom* _current = nullptr;
  static inline bool _initialized = false;

  std::mutex _actionsLock;
  std::vector<std::function<void()>> _actions;
  std::mutex _delayedLock;
  std::vector<DelayedQueueItem> _delayed;
  // Scratch lists kept between frames so the update allocates nothing.
  std::vector<std::function<void()>> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace sdk::utils
