// The newest events of an animator, oldest first, in a ring that keeps its slots: once the
// ring is full a new event overwrites the oldest one in place, so recording allocates nothing
// (names up to the longest seen reuse their slot's storage).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AnimatorEvent {
  enum class Kind : uint8_t { Bool, Trigger, ResetTrigger, Float, Integer, Play };
  int32_t frame = 0;
  Kind kind = Kind::Trigger;
  std::string name;
  // Bool: 0 or 1; Float and Integer: the new value; otherwise 0.
  double value = 0;
};

class AnimatorEventLog {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // 0 is the oldest kept event.
  const AnimatorEvent& operator[](size_t index) const { return slots_[(first_ + index) % slots_.size()]; }
  const AnimatorEvent& front() const { return (*this)[0]; }
  const AnimatorEvent& back() const { return (*this)[size_ - 1]; }

  // Adds an event, dropping the oldest when `limit` are kept; nothing is kept under limit 0.
  void Push(size_t limit, int32_t frame, AnimatorEvent::Kind kind, const std::string& name, double value);
  // Drops the oldest events until at most `limit` are left.
  void Trim(size_t limit);
  void clear() {
    first_ = 0;
    size_ = 0;
  }

  class const_iterator {
   public:
    const_iterator(const AnimatorEventLog* log, size_t index) : log_(log), index_(index) {}
    const AnimatorEvent& operator*() const { return (*log_)[index_]; }
    const AnimatorEvent* operator->() const { return &(*log_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const AnimatorEventLog* log_;
    size_t index_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  std::vector<AnimatorEvent> slots_;
  size_t first_ = 0;
  size_t size_ = 0;
};

}  // namespace engine
