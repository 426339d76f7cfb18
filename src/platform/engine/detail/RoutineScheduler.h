// Runs the routines of every behaviour: starts them, resumes them when their wait is over
// (once a frame at most) and destroys their frames when stopped or when the owner goes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace engine {

struct TimeState;

// One top-level routine and the innermost nested routine it is running.
struct RoutineSlot {
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  const void* owner = nullptr;
  uint64_t id = 0;
  int32_t suspendedFrame = 0;
  bool running = false;
  bool stopRequested = false;
  bool failed = false;
  bool inUse = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Routine routine, const void* owner);
  void Stop(Coroutine coroutine);
  void StopAll(const void* owner);
  // Frame slot: resumes every routine whose wait is over.
  void Tick();
  size_t activeCount() const;

  const TimeState& time() const { return time_; }

 private:
  bool Ready(const RoutineSlot& slot) const;
  void Resume(RoutineSlot& slot);
  void Release(RoutineSlot& slot);

  const TimeState& time_;
  std::vector<std::unique_ptr<RoutineSlot>> slots_;
  std::vector<RoutineSlot*> free_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
