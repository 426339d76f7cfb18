/*
 * Runs a start attempt on a worker and posts its result to the main-thread queue, where Finish
 * sets the state and answers the callbacks in waiting_. That list has no lock, so InitializeAsync
 * belongs on the pumping thread.
 */
#include "platform/store/ServicesCore.h"

#include <utility>

namespace store {

ServicesCore::~ServicesCore() { WaitForWorker(); }

void ServicesCore::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}

void ServicesCore::InitializeAsync(std::function<void(const ServicesResult&)> done) {
  const ServicesState now = state_.load();
  if (now == ServicesState::Initialized) {
    if (done) mainThread_.Post([done = std::move(done)] { done({true, {}}); });
    return;
  }
  if (done) waiting_.push_back(std::move(done));
  if (now == ServicesState::Initializing) return;

  // Assigning to a std::thread that is still joinable would terminate the program.
  WaitForWorker();  // a finished earlier attempt
  state_ = ServicesState::Initializing;
  // The worker gets copies only: everything it touches afterwards is the queue.
  std::string fail = std::exchange(failMessage_, {});
  worker_ = std::thread([this, fail = std::move(fail)] {
    ServicesResult result;
    result.ok = fail.empty();
    result.message = fail;
    mainThread_.Post([this, result] { Finish(result); });
  });
}

void ServicesCore::Finish(const ServicesResult& result) {
  state_ = result.ok ? ServicesState::Initialized : ServicesState::Failed;
  // Emptied before the calls, so a callback that starts again adds to a fresh list.
  auto waiting = std::exchange(waiting_, {});
  for (auto& done : waiting) done(result);
}

}  // namespace store
