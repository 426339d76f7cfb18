// The main-thread queue: native callbacks and background work post actions
// here, and the "Loom" object runs them during its next per-frame update.
// The only locks of the system guard its two pending lists; an update that
// finds nothing pending or due takes neither.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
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
  // The remembered queue, kept in the system state.
  struct Shared {
    Loom* current = nullptr;
    bool initialized = false;
  };
  static Shared& State();
  void RunDueDelayed(float now);

  // Counts threads of the process, which may outlive a system state.
  static inline std::atomic<int32_t> _numThreads{0};

  std::mutex _actionsLock;
  std::vector<std::function<void()>> _actions;
  // Set with the lock held whenever _actions becomes non-empty, cleared when it is emptied.
  std::atomic<bool> _hasActions{false};
  std::mutex _delayedLock;
  std::vector<DelayedQueueItem> _delayed;
  // Earliest due time in _delayed (infinity when empty), written with the lock held.
  std::atomic<float> _nextDue{std::numeric_limits<float>::infinity()};
  // Scratch lists kept between frames so the update allocates nothing.
  std::vector<std::function<void()>> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace sdk::utils
