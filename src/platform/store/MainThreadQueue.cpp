/*
 * Passes work from the posting threads to the pumping thread by swapping two vectors under the
 * mutex, so the lock is not held while work runs.
 */
#include "platform/store/MainThreadQueue.h"

#include <utility>

namespace store {

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
}

size_t MainThreadQueue::Pump() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(posted_);
  }
  // Run outside the lock: work may post more.
  size_t ran = 0;
  for (auto& work : running_) {
    work();
    ++ran;
  }
  running_.clear();
  return ran;
}

size_t MainThreadQueue::size() const {
  std::lock_guard lock(mutex_);
  return posted_.size();
}

}  // namespace store
