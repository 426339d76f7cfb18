// DataEvent and DataEventFloat: an event with one argument; listeners run synchronously in
// the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace battle {

template <class Arg>
class BasicDataEvent {
 public:
  int AddListener(std::function<void(Arg)> call) {
    listeners_.push_back({nextKey_, std::move(call)});
    return nextKey_++;
  }
  void RemoveListener(int key) {
    std::erase_if(listeners_, [key](const Listener& l) { return l.key == key; });
  }
  void Invoke(Arg value) {
    // By index: a listener may add another, which then runs too.
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].call(value);
  }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Listener {
    int key;
    std::function<void(Arg)> call;
  };
  std::vector<Listener> listeners_;
  int nextKey_ = 1;
};

using DataEvent = BasicDataEvent<int32_t>;
using DataEventFloat = BasicDataEvent<float>;

}  // namespace battle
