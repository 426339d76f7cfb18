// The one owner of the system's process-wide state. Each subsystem keeps its
// state in a plain struct beside its code and reaches it with Of<T>(): the
// piece is made on first use and lives until the state ends, all pieces at
// once, in reverse order of creation. The player's start-up ties the state to
// the Runtime that owns the player's component; tests end it with Reset().
// Pieces are made on the main thread; another thread may read a piece that
// already exists (the main-thread queue is made at start-up for that).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace Master {

class SystemState {
 public:
  // The piece of type T of the current state, default-constructed on first use.
  // Types with a private constructor name SystemState a friend.
  template <class T>
  static T& Of() {
    const size_t id = SlotId<T>();
    if (void* existing = Current().byId_[id].load(std::memory_order_acquire)) return *static_cast<T*>(existing);
    T* made = new T();
    return *static_cast<T*>(Current().Adopt(id, made, [](void* p) { delete static_cast<T*>(p); }));
  }
  // Whether the current state holds a T (nothing is made).
  template <class T>
  static bool Has() {
    return Current().byId_[SlotId<T>()].load(std::memory_order_acquire) != nullptr;
  }

  // Ends every piece; the next Of<T>() starts afresh. A piece asked for while the
  // others end belongs to the fresh state.
  static void Reset();

  SystemState(const SystemState&) = delete;
  SystemState& operator=(const SystemState&) = delete;

 private:
  static constexpr size_t kMaxPieces = 128;
  struct Piece {
    void* object;
    void (*destroy)(void*);
  };

  SystemState() = default;
  static SystemState& Current();
  static size_t NextSlotId();
  template <class T>
  static size_t SlotId() {
    static const size_t id = NextSlotId();
    return id;
  }
  // Keeps `object`; when a constructor already made one for `id`, drops `object` instead.
  void* Adopt(size_t id, void* object, void (*destroy)(void*));

  std::array<std::atomic<void*>, kMaxPieces> byId_{};
  std::vector<Piece> inOrder_;
};

}  // namespace Master
