#include "core/base/SystemState.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Master {

SystemState& SystemState::Current() {
  // Never destroyed: pieces may be reached from other statics' destructors at exit.
  static SystemState* state = new SystemState();
  return *state;
}

size_t SystemState::NextSlotId() {
  static std::atomic<size_t> next{0};
  const size_t id = next.fetch_add(1);
  if (id >= kMaxPieces) {
    std::fprintf(stderr, "Master::SystemState: more than %zu kinds of state\n", kMaxPieces);
    std::abort();
  }
  return id;
}

void* SystemState::Adopt(size_t id, void* object, void (*destroy)(void*)) {
  // A constructor that asked for its own kind already placed one.
  if (void* existing = byId_[id].load(std::memory_order_acquire)) {
    destroy(object);
    return existing;
  }
  inOrder_.push_back(Piece{object, destroy});
  byId_[id].store(object, std::memory_order_release);
  return object;
}

void SystemState::Reset() {
  SystemState& state = Current();
  std::vector<Piece> ending = std::move(state.inOrder_);
  state.inOrder_.clear();
  for (auto& slot : state.byId_) slot.store(nullptr, std::memory_order_release);
  for (auto it = ending.rbegin(); it != ending.rend(); ++it) it->destroy(it->object);
}

}  // namespace Master
