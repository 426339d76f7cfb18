/*
 * Drives coroutines through reusable slots: Start runs one up to its first suspension, Tick
 * resumes those whose wait is over, and Release destroys the frame and puts the slot on a free
 * list. Slots sit behind unique_ptr, so their addresses hold while slots_ grows. A stop that
 * arrives during a resume only sets a flag, which Resume acts on once the routine has suspended.
 */
#include "platform/engine/detail/RoutineScheduler.h"

#include "platform/engine/detail/TimeState.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_) {
    if (slot->inUse) Release(*slot);
  }
}

Coroutine RoutineScheduler::Start(Routine routine, const void* owner) {
  // An empty or finished routine takes no slot and yields a default Coroutine.
  if (!routine || routine.done()) return {};
  RoutineSlot* slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slots_.push_back(std::make_unique<RoutineSlot>());
    slot = slots_.back().get();
  }
  Routine::Handle handle = routine.Release();
  handle.promise().slot = slot;
  *slot = RoutineSlot{};
  slot->root = handle;
  slot->leaf = handle;
  slot->owner = owner;
  slot->id = nextId_++;
  slot->inUse = true;
  // Taken before Resume, which may finish the routine and free the slot for reuse.
  const Coroutine started{slot->id};
  Resume(*slot);
  return started;
}

void RoutineScheduler::Stop(Coroutine coroutine) {
  if (!coroutine) return;
  for (auto& slot : slots_) {
    if (!slot->inUse || slot->id != coroutine.id) continue;
    if (slot->running) {
      slot->stopRequested = true;
    } else {
      Release(*slot);
    }
    return;
  }
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& slot : slots_) {
    if (!slot->inUse || slot->owner != owner) continue;
    // A running frame cannot be destroyed from inside; it goes when it suspends.
    if (slot->running) {
      slot->stopRequested = true;
    } else {
      Release(*slot);
    }
  }
}

void RoutineScheduler::Tick() {
  // Slots appended during the loop wait for the next Tick.
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineSlot& slot = *slots_[i];
    if (slot.inUse && !slot.running && Ready(slot)) Resume(slot);
  }
}

size_t RoutineScheduler::activeCount() const {
  size_t n = 0;
  for (const auto& slot : slots_) n += slot->inUse ? 1 : 0;
  return n;
}

bool RoutineScheduler::Ready(const RoutineSlot& slot) const {
  // A routine suspended in frame 10 is ready in frame 11 at the earliest, even if its time is
  // already up.
  if (time_.frameCount <= slot.suspendedFrame) return false;
  switch (slot.wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledTime: return time_.time >= slot.wait.until;
    case RoutineWait::Kind::RealTime: return time_.realtime >= slot.wait.until;
    case RoutineWait::Kind::Condition: return slot.wait.ready(slot.wait.context);
  }
  return true;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
  slot.running = true;
  // Cleared first, so that the next suspension does not inherit the old wait.
  slot.wait = RoutineWait{};
  slot.leaf.resume();
  slot.running = false;
  slot.suspendedFrame = time_.frameCount;
  if (slot.root.done() || slot.failed || slot.stopRequested) Release(slot);
}

void RoutineScheduler::Release(RoutineSlot& slot) {
  if (slot.root) slot.root.destroy();
  slot.root = {};
  slot.leaf = {};
  slot.owner = nullptr;
  slot.inUse = false;
  free_.push_back(&slot);
}

}  // namespace engine
