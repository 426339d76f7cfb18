// Work posted from any thread and run on the thread that pumps the queue (the main thread,
// once a frame). The only place of the store with a lock.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace store {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before this call, in order; work posted meanwhile waits for the
  // next Pump. Returns how many ran.
  size_t Pump();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;
};

}  // namespace store
