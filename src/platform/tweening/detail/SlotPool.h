// Pool of slots in fixed-size chunks: slots never move, so a callback that creates tweens
// cannot invalidate the slot that called it. Each slot may have an Extra kept in a
// separate array, so the update loop walks only the dense hot parts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tweening::detail {

struct NoExtra {};

template <typename Slot, typename Extra = NoExtra>
class SlotPool {
 public:
  static constexpr uint32_t kChunkBits = 6;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  Slot& operator[](uint32_t index) { return _chunks[index >> kChunkBits].slots[index & (kChunkSize - 1)]; }
  Extra& ExtraAt(uint32_t index) { return _chunks[index >> kChunkBits].extras[index & (kChunkSize - 1)]; }

  uint32_t Size() const { return static_cast<uint32_t>(_chunks.size()) * kChunkSize; }
  bool HasFree() const { return !_free.empty(); }

  // Adds chunks until the pool holds at least `count` slots.
  void Reserve(uint32_t count) {
    while (Size() < count) AddChunk();
  }

  void AddChunk() {
    const uint32_t first = Size();
    _chunks.push_back({std::make_unique<Slot[]>(kChunkSize), std::make_unique<Extra[]>(kChunkSize)});
    _free.reserve(Size());
    // Reverse order so slots are handed out low index first.
    for (uint32_t i = kChunkSize; i-- > 0;) _free.push_back(first + i);
  }

  uint32_t Acquire() {
    const uint32_t index = _free.back();
    _free.pop_back();
    return index;
  }

  void Release(uint32_t index) { _free.push_back(index); }

 private:
  struct Chunk {
    std::unique_ptr<Slot[]> slots;
    std::unique_ptr<Extra[]> extras;
  };
  std::vector<Chunk> _chunks;
  std::vector<uint32_t> _free;
};

}  // namespace tweening::detail
