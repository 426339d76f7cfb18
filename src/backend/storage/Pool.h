// A fixed set of database connections lent out one per caller. Connections are made on
// demand up to the limit; a connection that broke is dropped instead of returned.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace backend {

template <class Connection>
class Pool {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;

  Pool(size_t limit, Factory factory) : limit_(limit), factory_(std::move(factory)) {}

  class Lease {
   public:
    Lease(Pool& pool, std::unique_ptr<Connection> connection) : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&& other) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
      if (connection_) pool_->Return(std::move(connection_));
    }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }
    // The connection is unusable: the pool forgets it.
    void Discard() {
      connection_.reset();
      pool_->Forget();
    }

   private:
    Pool* pool_;
    std::unique_ptr<Connection> connection_;
  };

  Lease Acquire() {
    std::unique_lock lock(mutex_);
    free_.wait(lock, [&] { return !idle_.empty() || made_ < limit_; });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
    ++made_;
    lock.unlock();
    try {
      return Lease(*this, factory_());
    } catch (...) {
      Forget();
      throw;
    }
  }

 private:
  void Return(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock(mutex_);
      idle_.push_back(std::move(connection));
    }
    free_.notify_one();
  }
  void Forget() {
    {
      std::lock_guard lock(mutex_);
      --made_;
    }
    free_.notify_one();
  }

  size_t limit_;
  Factory factory_;
  std::mutex mutex_;
  std::condition_variable free_;
  std::vector<std::unique_ptr<Connection>> idle_;
  size_t made_ = 0;
};

}  // namespace backend
