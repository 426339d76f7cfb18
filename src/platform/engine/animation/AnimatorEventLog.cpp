#include "platform/engine/animation/AnimatorEventLog.h"

#include <algorithm>

namespace engine {

void AnimatorEventLog::Push(size_t limit, int32_t frame, AnimatorEvent::Kind kind, const std::string& name,
                            double value) {
  if (limit == 0) return;
  Trim(limit - 1);
  if (size_ == slots_.size()) {
    // Every slot holds a kept event (fewer than `limit`): straighten the ring and add a slot.
    std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_), slots_.end());
    first_ = 0;
    slots_.emplace_back();
  }
  AnimatorEvent& slot = slots_[(first_ + size_) % slots_.size()];
  slot.frame = frame;
  slot.kind = kind;
  slot.name.assign(name);
  slot.value = value;
  ++size_;
}

void AnimatorEventLog::Trim(size_t limit) {
  while (size_ > limit) {
    first_ = (first_ + 1) % slots_.size();
    --size_;
  }
  if (size_ == 0) first_ = 0;
}

}  // namespace engine
