// C++20 coroutine type for routines run by the engine, and what they can wait for:
//   co_await WaitForSeconds{s};          scaled time
//   co_await WaitForSecondsRealtime{s};  unscaled time
//   co_await NextFrame{};
//   co_await request;                    a WebRequest, until done
//   co_await operation;                  an AsyncOperation, until isDone
//   co_await OtherRoutine();             runs a nested routine to its end
// A routine resumes at most once a frame, in the routines slot (README.md).
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class WebRequest;
struct RoutineSlot;

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

// What a suspended routine waits for; checked once per frame by the scheduler.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledTime, RealTime, Condition };
  Kind kind = Kind::NextFrame;
  double until = 0;
  bool (*ready)(const void*) = nullptr;
  const void* context = nullptr;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Gives up ownership of the frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Suspends until the scheduler finds the wait over.
struct RoutineAwaiter {
  RoutineSlot* slot = nullptr;
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept;
  void await_resume() const noexcept {}
};

// Runs a nested routine to its end, then continues the awaiting one.
struct RoutineChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.done(); }
  std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
  void await_resume() const noexcept {}
};

struct RoutineFinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle self) const noexcept;
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineSlot* slot = nullptr;
  std::coroutine_handle<> continuation;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  RoutineFinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception();

  RoutineAwaiter await_transform(WaitForSeconds wait);
  RoutineAwaiter await_transform(WaitForSecondsRealtime wait);
  RoutineAwaiter await_transform(NextFrame);
  RoutineAwaiter await_transform(WebRequest& request);
  RoutineAwaiter await_transform(const std::shared_ptr<WebRequest>& request);
  RoutineAwaiter await_transform(AsyncOperation& operation);
  RoutineAwaiter await_transform(AsyncOperation* operation);
  RoutineChildAwaiter await_transform(Routine&& child) { return RoutineChildAwaiter{std::move(child)}; }
};

}  // namespace engine
