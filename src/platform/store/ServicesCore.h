// The online-services core the store sits on. InitializeAsync starts it on a worker thread;
// its answer is posted to the main-thread queue, so the callback runs on the main thread,
// inside the owner's Pump, never on the worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/MainThreadQueue.h"

namespace store {

enum class ServicesState : uint8_t { Uninitialized, Initializing, Initialized, Failed };

struct ServicesResult {
  bool ok = false;
  // Why it failed; empty on success.
  std::string message;
};

class ServicesCore {
 public:
  explicit ServicesCore(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  // Waits for the worker.
  ~ServicesCore();
  ServicesCore(const ServicesCore&) = delete;
  ServicesCore& operator=(const ServicesCore&) = delete;

  // Starts the core (once; a start after a failure tries again). Every caller's callback gets
  // the answer on the main thread; once initialised, later callers get it on the next Pump.
  void InitializeAsync(std::function<void(const ServicesResult&)> done);
  ServicesState state() const { return state_.load(); }

  // Test hook: the next start fails with this message ("" = starts normally).
  void FailNextStart(std::string message) { failMessage_ = std::move(message); }
  // Test hook: blocks until the worker has posted its answer (no waiting on time).
  void WaitForWorker();

 private:
  void Finish(const ServicesResult& result);

  MainThreadQueue& mainThread_;
  std::atomic<ServicesState> state_{ServicesState::Uninitialized};
  std::vector<std::function<void(const ServicesResult&)>> waiting_;
  std::string failMessage_;
  std::thread worker_;
};

}  // namespace store
