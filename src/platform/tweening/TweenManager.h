// Owns every tween and sequence, hands out handles to them and advances them on its clock.
// Slots are pooled: after SetCapacity, creating, running and killing tweens allocates
// nothing as long as the live counts stay within the preset.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "platform/tweening/AxisConstraint.h"
#include "platform/tweening/MathTypes.h"
#include "platform/tweening/PathOptions.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/ShakeOptions.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/detail/SequenceSlot.h"
#include "platform/tweening/detail/SlotPool.h"
#include "platform/tweening/detail/TweenSlot.h"

namespace tweening {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;

class TweenManager {
 public:
  explicit TweenManager(uint32_t seed = 1);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Presets the pools; never shrinks them.
  void SetCapacity(int tweens, int sequences);
  // Seeds the generator behind shakes.
  void SetSeed(uint32_t seed);

  // Advances every playing tween that is not in manual mode; tweens created by callbacks
  // during this call start moving on the next one.
  void Update(float dt);
  // Kills every tween and sequence without completing them (OnKill runs).
  void KillAll();

  int TweenCount() const { return _tweenCount; }
  int SequenceCount() const { return _sequenceCount; }
  // How often a pool had to grow because it ran out of preset slots.
  int PoolGrowCount() const { return _growCount; }

  // Value tweens read their start through the getter and write through the setter. The forms
  // taking a pointer tween plain memory directly, the fast path: no call per step. The memory
  // must outlive the tween; a null pointer reads zero and writes nothing.
  Tween ToFloat(Getter<float> getter, Setter<float> setter, float end, float duration);
  Tween ToFloat(float* target, float end, float duration);
  Tween ToInt64(Getter<int64_t> getter, Setter<int64_t> setter, int64_t end, float duration);
  Tween ToInt64(int64_t* target, int64_t end, float duration);
  Tween ToVec2(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration);
  Tween ToVec2(Vector2* target, Vector2 end, float duration);
  // With an axis constraint only that component of `end` is used; the others keep whatever
  // the getter (or the memory) holds at each step.
  Tween ToVec3(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration,
               AxisConstraint axis = AxisConstraint::None);
  Tween ToVec3(Vector3* target, Vector3 end, float duration, AxisConstraint axis = AxisConstraint::None);
  // Shakes around the value read at start and returns to it; never snaps to whole numbers.
  Tween Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, const ShakeOptions& options = {});
  Tween Shake(Vector3* target, float duration, const ShakeOptions& options = {});
  // Moves from the value read at start through the waypoints at even speed.
  Tween Path(Getter<Vector3> getter, Setter<Vector3> setter, std::span<const Vector3> waypoints, float duration,
             const PathOptions& options = {});
  Tween Path(Vector3* target, std::span<const Vector3> waypoints, float duration, const PathOptions& options = {});
  Sequence CreateSequence();

 private:
  friend class Tween;
  friend class Sequence;

  static constexpr uint32_t kSequenceBit = 1u << 31;
  static bool IsSequenceId(uint32_t id) { return (id & kSequenceBit) != 0; }

  // Callbacks run inside a scope; released slots are recycled only outside every scope.
  class Scope {
   public:
    explicit Scope(TweenManager& manager) : _manager(manager) { ++_manager._depth; }
    ~Scope() { --_manager._depth; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TweenManager& _manager;
  };

  detail::TweenState& StateOf(uint32_t id);
  detail::TweenHooks& HooksOf(uint32_t id);
  // The state when the id and generation name a live tween, else null.
  detail::TweenState* Live(uint32_t id, uint32_t generation);
  detail::TweenExtra* LiveTweenExtra(uint32_t id, uint32_t generation);

  // Returns the new id; its slot and extra are _tweens[id] and _tweens.ExtraAt(id).
  uint32_t NewTween(detail::ValueKind kind, float duration);
  uint32_t NewValueTween(detail::ValueKind kind, float duration, detail::AnyGetter getter, detail::AnySetter setter,
                         void* memory = nullptr);
  void SetPath(uint32_t id, std::span<const Vector3> waypoints, const PathOptions& options);
  Tween Handle(uint32_t id);
  void ReserveLists();

  void Kill(uint32_t id, uint32_t generation, bool complete);
  void Goto(uint32_t id, uint32_t generation, double position, bool andPlay);
  bool EnsureStarted(uint32_t id, uint32_t generation);
  void Advance(uint32_t id, double position);
  void RenderAt(uint32_t id, int loop, float local);
  void RenderSequence(uint32_t id, int loop, float local);
  void PlaySpan(uint32_t id, float from, float to);
  void Rewind(uint32_t id);
  void Complete(uint32_t id);
  void KillNow(uint32_t id);
  void Finish(uint32_t id);
  void Run(TweenCallback& callback);
  void Compact();

  bool Append(uint32_t sequence, uint32_t generation, const Tween& child);
  detail::SequenceSlot* Unstarted(uint32_t sequence, uint32_t generation);

  detail::SlotPool<detail::TweenSlot, detail::TweenExtra> _tweens;
  detail::SlotPool<detail::SequenceSlot> _sequences;
  // Top-level tweens and sequences in creation order, dead ones until compaction; the slot
  // (null for a sequence) is kept with the id so a step goes straight to it.
  struct ActiveEntry {
    uint32_t id;
    detail::TweenSlot* slot;
  };
  std::vector<ActiveEntry> _active;
  std::vector<uint32_t> _released;  // killed ids waiting for their slots to be recycled
  std::minstd_rand _random;
  int _depth = 0;
  bool _dirty = false;  // _active holds dead or nested ids, or slots await release
  int _tweenCount = 0;
  int _sequenceCount = 0;
  int _growCount = 0;
};

}  // namespace tweening
