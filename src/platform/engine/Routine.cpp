/*
 * Implements the coroutine hooks that suspend, nest and finish routines. Awaiting a time, a frame,
 * a request or an operation stores a RoutineWait in the slot, which a whole chain of nested
 * routines shares. The slot's leaf is the innermost coroutine of that chain: awaiting a nested
 * routine moves it down to the child, and the child's end moves it back to the parent. An
 * exception marks the slot as failed, which stops that climb.
 */
#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/WebRequest.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace engine {
namespace {

const TimeState& Now() { return Runtime::Current().time(); }

bool RequestDone(const void* request) { return static_cast<const WebRequest*>(request)->isDone(); }
bool OperationDone(const void* operation) { return static_cast<const AsyncOperation*>(operation)->isDone(); }

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  if (slot != nullptr) slot->wait = wait;
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
  Routine::Handle handle = child.handle();
  // The child gets the slot before it first runs, so its own waits and those of routines nested
  // deeper land in the same place.
  handle.promise().slot = parent.promise().slot;
  handle.promise().continuation = parent;
  if (RoutineSlot* slot = parent.promise().slot) slot->leaf = handle;
  // Returning the handle starts the child at once, in the same frame, without growing the stack.
  return handle;
}

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle self) const noexcept {
  auto& promise = self.promise();
  RoutineSlot* slot = promise.slot;
  if (promise.continuation && (slot == nullptr || !slot->failed)) {
    if (slot != nullptr) slot->leaf = promise.continuation;
    return promise.continuation;
  }
  // With no parent, or after a failure, control goes back to whoever resumed the chain. A failed
  // child's parents are never continued from here.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in routine: ") + e.what());
  } catch (...) {
    Debug::LogError("Exception in routine");
  }
  if (slot != nullptr) slot->failed = true;
}

RoutineAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  // The deadline is fixed when the await is reached: at time 10, waiting 2 seconds stores 12.
  return {slot, {RoutineWait::Kind::ScaledTime, Now().time + static_cast<double>(wait.seconds)}};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  return {slot, {RoutineWait::Kind::RealTime, Now().realtime + static_cast<double>(wait.seconds)}};
}

RoutineAwaiter Routine::promise_type::await_transform(NextFrame) { return {slot, {RoutineWait::Kind::NextFrame}}; }

RoutineAwaiter Routine::promise_type::await_transform(WebRequest& request) {
  // Only the address is stored, so the request must outlive the wait.
  return {slot, {RoutineWait::Kind::Condition, 0, &RequestDone, &request}};
}

RoutineAwaiter Routine::promise_type::await_transform(const std::shared_ptr<WebRequest>& request) {
  // Nothing to wait for still costs one frame.
  if (!request) return await_transform(NextFrame{});
  return await_transform(*request);
}

RoutineAwaiter Routine::promise_type::await_transform(AsyncOperation& operation) {
  return {slot, {RoutineWait::Kind::Condition, 0, &OperationDone, &operation}};
}

RoutineAwaiter Routine::promise_type::await_transform(AsyncOperation* operation) {
  if (operation == nullptr) return await_transform(NextFrame{});
  return await_transform(*operation);
}

}  // namespace engine
