/*
 * Drives pooled tweens and sequences, each named by an id plus a generation, with the id's top bit
 * telling a sequence from a tween. Update tries the cheap first-loop steps and hands the rest to
 * Advance, which starts the tween if needed, finds the loop and local time, then renders or goes
 * on to Finish, Complete and KillNow. Sequences take the same route, and rendering one calls
 * Advance on its children. User code can run in the middle of this and kill what is being worked
 * on, hence the Live checks after such calls. Killed slots wait in _released until Compact runs
 * with _depth at zero.
 */
#include "platform/tweening/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tweening {

using detail::SequenceEntry;
using detail::SequenceSlot;
using detail::TweenExtra;
using detail::TweenHooks;
using detail::TweenSlot;
using detail::TweenState;
using detail::ValueKind;

namespace {

// Clears the sequence bit, leaving the index into _sequences. Tween ids have that bit clear and
// index _tweens directly.
constexpr uint32_t kIndexMask = ~(1u << 31);
// Frame times summed in float fall a hair short of exact ends.
constexpr double kEndTolerance = 1e-6;
constexpr size_t kPrefetchDistance = 8;

}  // namespace

TweenManager::TweenManager(uint32_t seed) : _random(seed) {}

TweenManager::~TweenManager() = default;

void TweenManager::SetCapacity(int tweens, int sequences) {
  _tweens.Reserve(static_cast<uint32_t>(std::max(0, tweens)));
  _sequences.Reserve(static_cast<uint32_t>(std::max(0, sequences)));
  // Comes after both pools, since the list capacity is computed from their sizes.
  ReserveLists();
}

void TweenManager::SetSeed(uint32_t seed) { _random.seed(seed); }

void TweenManager::ReserveLists() {
  // Every slot sits in each list at most once, so these never grow past the pools.
  const size_t slots = static_cast<size_t>(_tweens.Size()) + _sequences.Size();
  _active.reserve(slots);
  _released.reserve(slots);
}

// Makes no liveness check, so it also reads the state of a killed slot; handles go through Live
// instead.
TweenState& TweenManager::StateOf(uint32_t id) {
  return IsSequenceId(id) ? _sequences[id & kIndexMask].state : _tweens[id].state;
}

TweenHooks& TweenManager::HooksOf(uint32_t id) {
  return IsSequenceId(id) ? _sequences[id & kIndexMask].hooks : _tweens.ExtraAt(id).hooks;
}

// KillNow clears alive and raises the generation, so a handle made at generation 5 stops matching
// once the state says 6. The id is not range-checked and must come from this manager.
TweenState* TweenManager::Live(uint32_t id, uint32_t generation) {
  TweenState& state = StateOf(id);
  return state.alive() && state.generation == generation ? &state : nullptr;
}

TweenExtra* TweenManager::LiveTweenExtra(uint32_t id, uint32_t generation) {
  if (IsSequenceId(id) || !Live(id, generation)) return nullptr;
  return &_tweens.ExtraAt(id);
}

Tween TweenManager::Handle(uint32_t id) { return Tween(this, id, StateOf(id).generation); }

uint32_t TweenManager::NewTween(ValueKind kind, float duration) {
  // Killed slots may still be waiting for recycling, so they are reclaimed before the pool grows.
  // Inside a scope Compact returns at once and a chunk is added instead.
  if (!_tweens.HasFree()) Compact();
  if (!_tweens.HasFree()) {
    _tweens.AddChunk();
    ++_growCount;
    ReserveLists();
  }
  const uint32_t id = _tweens.Acquire();
  TweenSlot& slot = _tweens[id];
  slot.state.kind = kind;
  slot.state.alive(true);
  // A negative duration becomes 0, and so does NaN, because std::max keeps its first argument when
  // the comparison is false.
  slot.state.duration = std::max(0.0f, duration);
  const double length = slot.state.duration;
  // The tolerance is absolute up to one second and relative above it: a duration of 0.5 ends at
  // 0.5 - 1e-6, a duration of 10 at 10 - 1e-5. A duration of 0 gives a negative end, which keeps
  // such a tween out of both quick steps.
  slot.firstLoopEnd = length - kEndTolerance * std::max(1.0, length);
  ++_tweenCount;
  // The entry stores the slot's address, so adding a chunk must not move slots that already exist.
  _active.push_back({id, &slot});
  return id;
}

uint32_t TweenManager::NewValueTween(ValueKind kind, float duration, detail::AnyGetter getter, detail::AnySetter setter,
                                     void* memory) {
  const uint32_t id = NewTween(kind, duration);
  _tweens[id].set = std::move(setter);
  _tweens[id].memory = memory;
  _tweens.ExtraAt(id).get = std::move(getter);
  return id;
}

Tween TweenManager::ToFloat(Getter<float> getter, Setter<float> setter, float end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Float, duration, std::move(getter), std::move(setter));
  // The start value is not read here but in EnsureStarted, so changes made to it before the first
  // step still count.
  _tweens.ExtraAt(id).endGiven.x = end;
  return Handle(id);
}

Tween TweenManager::ToFloat(float* target, float end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Float, duration, {}, {}, target);
  _tweens.ExtraAt(id).endGiven.x = end;
  return Handle(id);
}

Tween TweenManager::ToInt64(Getter<int64_t> getter, Setter<int64_t> setter, int64_t end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Int64, duration, std::move(getter), std::move(setter));
  // Kept as an integer, since a float would already round 16777217 to 16777216.
  _tweens.ExtraAt(id).endGivenInt = end;
  return Handle(id);
}

Tween TweenManager::ToInt64(int64_t* target, int64_t end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Int64, duration, {}, {}, target);
  _tweens.ExtraAt(id).endGivenInt = end;
  return Handle(id);
}

Tween TweenManager::ToVec2(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Vector2, duration, std::move(getter), std::move(setter));
  _tweens.ExtraAt(id).endGiven = {end.x, end.y, 0.0f};
  return Handle(id);
}

Tween TweenManager::ToVec2(Vector2* target, Vector2 end, float duration) {
  const uint32_t id = NewValueTween(ValueKind::Vector2, duration, {}, {}, target);
  _tweens.ExtraAt(id).endGiven = {end.x, end.y, 0.0f};
  return Handle(id);
}

Tween TweenManager::ToVec3(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration,
                           AxisConstraint axis) {
  const uint32_t id = NewValueTween(ValueKind::Vector3, duration, std::move(getter), std::move(setter));
  _tweens.ExtraAt(id).endGiven = end;
  _tweens[id].state.axis = axis;
  return Handle(id);
}

Tween TweenManager::ToVec3(Vector3* target, Vector3 end, float duration, AxisConstraint axis) {
  const uint32_t id = NewValueTween(ValueKind::Vector3, duration, {}, {}, target);
  _tweens.ExtraAt(id).endGiven = end;
  _tweens[id].state.axis = axis;
  return Handle(id);
}

Tween TweenManager::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, const ShakeOptions& options) {
  const uint32_t id = NewValueTween(ValueKind::Shake, duration, std::move(getter), std::move(setter));
  _tweens.ExtraAt(id).shake = options;
  return Handle(id);
}

Tween TweenManager::Shake(Vector3* target, float duration, const ShakeOptions& options) {
  const uint32_t id = NewValueTween(ValueKind::Shake, duration, {}, {}, target);
  _tweens.ExtraAt(id).shake = options;
  return Handle(id);
}

Tween TweenManager::Path(Getter<Vector3> getter, Setter<Vector3> setter, std::span<const Vector3> waypoints,
                         float duration, const PathOptions& options) {
  const uint32_t id = NewValueTween(ValueKind::Path, duration, std::move(getter), std::move(setter));
  SetPath(id, waypoints, options);
  return Handle(id);
}

Tween TweenManager::Path(Vector3* target, std::span<const Vector3> waypoints, float duration,
                         const PathOptions& options) {
  const uint32_t id = NewValueTween(ValueKind::Path, duration, {}, {}, target);
  SetPath(id, waypoints, options);
  return Handle(id);
}

void TweenManager::SetPath(uint32_t id, std::span<const Vector3> waypoints, const PathOptions& options) {
  TweenExtra& extra = _tweens.ExtraAt(id);
  // The points are copied, so the caller's span need not outlast this call.
  extra.waypoints.assign(waypoints.begin(), waypoints.end());
  extra.pathOptions = options;
}

Sequence TweenManager::CreateSequence() {
  if (!_sequences.HasFree()) Compact();
  if (!_sequences.HasFree()) {
    _sequences.AddChunk();
    ++_growCount;
    ReserveLists();
  }
  const uint32_t id = _sequences.Acquire() | kSequenceBit;
  TweenState& state = StateOf(id);
  state.alive(true);
  ++_sequenceCount;
  // The null slot makes FastRun stop at this entry, leaving the sequence to Advance.
  _active.push_back({id, nullptr});
  return Sequence(this, id, state.generation);
}

namespace {

// The common case of a running top-level float tween on plain memory that neither starts,
// changes loop nor ends in this step, done without leaving the slot's first cache line.
// Returns false, having changed nothing, for anything else.
inline bool FastStep(TweenSlot& slot, double dt) {
  TweenState& state = slot.state;
  const bool floatOnMemory = state.kind == ValueKind::Float && slot.memory != nullptr;
  if (!state.Running() || state.Nested() || !floatOnMemory) return false;
  const double position = state.position + dt;
  const double t = position - state.delay;
  // Below zero the tween is still in its delay; from firstLoopEnd on it changes loop or completes.
  // Advance handles both. The test also guards the division below, because a zero duration has a
  // negative firstLoopEnd and never passes.
  if (t < 0.0 || t >= slot.firstLoopEnd) return false;
  state.position = position;
  const float ratio = static_cast<float>(t) / state.duration;
  float& target = *static_cast<float*>(slot.memory);
  if (state.ease == Ease::Linear) {
    // Here the ratio is below 1, so this is Lerp without its end test.
    target = slot.start.x + (slot.end.x - slot.start.x) * ratio;
  } else {
    target = detail::Lerp(slot.start.x, slot.end.x, Evaluate(state.ease, ratio));
  }
  return true;
}

// Steps entries from `first` on while FastStep takes them; returns the first it did not.
template <class Entry>
size_t FastRun(const Entry* entries, size_t first, size_t count, double dt) {
  size_t i = first;
  while (i < count && entries[i].slot != nullptr) {
    // Slots sit a cache line apart in chunks; fetching a few ahead hides the misses.
    if (i + kPrefetchDistance < count) __builtin_prefetch(entries[i + kPrefetchDistance].slot);
    // Stops without moving past the entry, so Update gives this same one to the slower path.
    if (!FastStep(*entries[i].slot, dt)) break;
    ++i;
  }
  return i;
}

// As FastStep for any value tween whose step stays within its first loop.
inline bool StepWithinFirstLoop(TweenSlot& slot, TweenExtra& extra, float dt) {
  TweenState& state = slot.state;
  // Update has already checked alive, playing, manual and nesting. An unstarted tween has no start
  // value yet, so it must go through Advance.
  if (!state.started()) return false;
  const double position = state.position + dt;
  const double t = position - state.delay;
  if (t < 0.0 || t >= slot.firstLoopEnd) return false;
  // Stored before Render, since a setter is user code and may query or move this tween.
  state.position = position;
  const float ratio = static_cast<float>(t) / state.duration;
  slot.Render(extra, state.ease == Ease::Linear ? ratio : Evaluate(state.ease, ratio));
  return true;
}

}  // namespace

void TweenManager::Update(float dt) {
  // Written as a negated test so that NaN as well as negative times become 0. A step of 0 still
  // starts tweens that have no delay.
  if (!(dt > 0.0f)) dt = 0.0f;
  const double step = dt;
  {
    Scope scope(*this);
    // Callbacks may append to _active; those tweens wait for the next Update.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
      // A run of fast steps runs no callback, so the list cannot move under it.
      i = FastRun(_active.data(), i, count, step);
      if (i == count) break;
      // The id is copied out because a callback further down may append to _active and move its
      // storage.
      const uint32_t id = _active[i].id;
      const TweenState& state = StateOf(id);
      if (!state.alive() || !state.playing() || state.manual() || state.Nested()) continue;
      if (IsSequenceId(id) || !StepWithinFirstLoop(_tweens[id], _tweens.ExtraAt(id), dt)) {
        Advance(id, state.position + dt);
      }
    }
  }
  // Sits outside the block so that this call's scope has closed. When Update itself runs inside a
  // callback, _depth is still above zero and the cleanup is left to a later Compact.
  Compact();
}

void TweenManager::KillAll() {
  {
    Scope scope(*this);
    // Tweens created by OnKill callbacks survive; killing them too could never end.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
      const uint32_t id = _active[i].id;
      const TweenState& state = StateOf(id);
      // Nested tweens are skipped because KillNow on their sequence kills them too.
      if (state.alive() && !state.Nested()) KillNow(id);
    }
  }
  Compact();
}

// Leaves the slot in _released; it is recycled by a later Update or KillAll, or by a creation that
// finds its pool full.
void TweenManager::Kill(uint32_t id, uint32_t generation, bool complete) {
  if (!Live(id, generation)) return;
  Scope scope(*this);
  // The complete test stops a completing kill made inside OnComplete from finishing the tween
  // twice. Starting comes first because the end value can depend on the start value.
  if (complete && !StateOf(id).complete() && EnsureStarted(id, generation)) Finish(id);
  // Finish already kills a top-level tween, but a child of a sequence is merely marked complete
  // and still needs this.
  if (Live(id, generation)) KillNow(id);
}

void TweenManager::Goto(uint32_t id, uint32_t generation, double position, bool andPlay) {
  TweenState* state = Live(id, generation);
  if (!state) return;
  // Set before moving, so callbacks run by Advance see the new flag.
  state->playing(andPlay);
  Scope scope(*this);
  Advance(id, position);
}

// Returns false when user code run while starting, such as a getter, killed the tween; callers
// must then leave it alone.
bool TweenManager::EnsureStarted(uint32_t id, uint32_t generation) {
  TweenState& state = StateOf(id);
  if (!state.started()) {
    // Marked first so that a getter which moves this same tween does not start it again.
    state.started(true);
    if (IsSequenceId(id)) {
      SequenceSlot& sequence = _sequences[id & kIndexMask];
      sequence.loopIndex = -1;
      // A playhead of -1 lies before time 0, so a callback placed at 0 satisfies from < start in
      // PlaySpan and fires on the first step.
      sequence.lastLocal = -1.0f;
    } else {
      _tweens[id].Start(_tweens.ExtraAt(id), _random);
    }
  }
  return Live(id, generation) != nullptr;
}

void TweenManager::Advance(uint32_t id, double position) {
  TweenState* state = &StateOf(id);
  if (!state->alive()) return;
  // Time before the delay does not exist, so negative positions land on 0.
  position = std::max(0.0, position);
  if (state->complete()) {
    // A finished child of a sequence plays again only when the sequence moves it back.
    if (!state->Nested() || position >= state->position) return;
    state->complete(false);
  }
  const uint32_t generation = state->generation;
  state->position = position;
  const double t = position - state->delay;
  if (t < 0.0) {
    // A started tween moved back into its delay shows its start again; an unstarted one leaves the
    // target untouched.
    if (state->started()) RenderAt(id, 0, 0.0f);
    return;
  }
  if (!EnsureStarted(id, generation)) return;

  const float duration = state->duration;
  const bool forever = state->loops < 0;
  const double total = static_cast<double>(duration) * state->loops;
  // A zero duration finishes at once, even when looping forever, which also keeps the division
  // below valid. With a duration of 0.5 and 3 loops the total is 1.5 and the tween finishes from t
  // = 1.4999985.
  if (duration <= 0.0f || (!forever && t >= total - kEndTolerance * std::max(1.0, total))) {
    Finish(id);
    return;
  }
  const double loops = std::floor(t / duration);
  // A duration of 2 at t = 5 gives loop 2 and local time 1. The index is capped because converting
  // a double beyond int's range is undefined; the local time uses the uncapped count and stays
  // right.
  const int loop = static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
  RenderAt(id, loop, static_cast<float>(t - loops * duration));
}

void TweenManager::RenderAt(uint32_t id, int loop, float local) {
  if (IsSequenceId(id)) {
    RenderSequence(id, loop, local);
    return;
  }
  TweenSlot& slot = _tweens[id];
  const float duration = slot.state.duration;
  // With no duration there is no ratio to compute, so the value is rendered at 1, its end.
  slot.Render(_tweens.ExtraAt(id), duration > 0.0f ? Evaluate(slot.state.ease, local / duration) : 1.0f);
}

void TweenManager::Finish(uint32_t id) {
  const TweenState& state = StateOf(id);
  const uint32_t generation = state.generation;
  int last = state.loops > 0 ? state.loops - 1 : 0;
  // An endless sequence finishes in the loop it is on, so RenderSequence sees no loop change and
  // does not rewind first.
  if (IsSequenceId(id) && state.loops < 0) last = std::max(0, _sequences[id & kIndexMask].loopIndex);
  RenderAt(id, last, state.duration);
  if (Live(id, generation)) Complete(id);
}

void TweenManager::Complete(uint32_t id) {
  TweenState& state = StateOf(id);
  const uint32_t generation = state.generation;
  // Set before the callback, which can then see IsComplete() and cannot complete the tween a
  // second time.
  state.complete(true);
  TweenHooks& hooks = HooksOf(id);
  // Moved out so the callback may replace it, or kill its own tween, safely.
  TweenCallback callback = std::move(hooks.onComplete);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; settle
  // relies on this to tell whether the callback installed a new one.
  hooks.onComplete = nullptr;
  auto settle = [&] {
    if (!Live(id, generation)) return;
    if (state.Nested()) {
      // A child completes again on every loop of its sequence.
      if (!hooks.onComplete) hooks.onComplete = std::move(callback);
      return;
    }
    KillNow(id);
  };
  try {
    Run(callback);
  } catch (...) {
    // The exception belongs to the caller, but a completed tween must not linger alive.
    settle();
    throw;
  }
  settle();
}

void TweenManager::KillNow(uint32_t id) {
  TweenState& state = StateOf(id);
  if (!state.alive()) return;
  // The tween is marked dead and all bookkeeping done before user code runs, so a kill from within
  // OnKill returns early and an exception leaves the counts right.
  state.alive(false);
  ++state.generation;
  if (IsSequenceId(id)) {
    --_sequenceCount;
  } else {
    --_tweenCount;
  }
  _released.push_back(id);
  _dirty = true;
  if (IsSequenceId(id)) {
    // Entries stay put until the slot is recycled, which waits for every callback scope.
    const std::vector<SequenceEntry>& entries = _sequences[id & kIndexMask].entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      const SequenceEntry& entry = entries[i];
      // Children die before the sequence's own OnKill runs. The generation check passes over a
      // child that was killed earlier by itself.
      if (entry.kind == SequenceEntry::Kind::Child && Live(entry.child, entry.childGeneration)) KillNow(entry.child);
    }
  }
  TweenHooks& hooks = HooksOf(id);
  TweenCallback callback = std::move(hooks.onKill);
  hooks.onKill = nullptr;
  Run(callback);
}

void TweenManager::Run(TweenCallback& callback) {
  if (!callback) return;
  // PlaySpan passes a callback stored in the sequence's own entry. The scope keeps that slot from
  // being recycled while the callback runs, even if it kills the sequence.
  Scope scope(*this);
  callback();
}

void TweenManager::RenderSequence(uint32_t id, int loop, float local) {
  SequenceSlot& sequence = _sequences[id & kIndexMask];
  const uint32_t generation = sequence.state.generation;
  if (loop != sequence.loopIndex) {
    if (sequence.loopIndex >= 0) {
      if (loop > sequence.loopIndex) {
        // Going forward, the rest of the old loop is played out so its remaining callbacks fire
        // and its children finish. With a duration of 2, a step from 1.9 to 2.1 plays 1.9 to 2,
        // rewinds, then plays -1 to 0.1. Whole loops jumped over are not played, and going back a
        // loop rewinds without this step.
        PlaySpan(id, sequence.lastLocal, sequence.state.duration);
        if (!Live(id, generation)) return;
      }
      Rewind(id);
      if (!Live(id, generation)) return;
    }
    sequence.loopIndex = loop;
    sequence.lastLocal = -1.0f;
  }
  const float duration = sequence.state.duration;
  float to = local;
  // The ease bends the playhead over the whole sequence: with a duration of 4 and local time 1, an
  // ease returning 0.5 puts the children at time 2.
  if (sequence.state.ease != Ease::Linear && duration > 0.0f)
    to = Evaluate(sequence.state.ease, local / duration) * duration;
  PlaySpan(id, sequence.lastLocal, to);
  if (Live(id, generation)) sequence.lastLocal = to;
}

void TweenManager::PlaySpan(uint32_t id, float from, float to) {
  SequenceSlot& sequence = _sequences[id & kIndexMask];
  const uint32_t generation = sequence.state.generation;
  // The entries cannot change once the sequence has started, so indexing stays valid.
  for (size_t i = 0; i < sequence.entries.size(); ++i) {
    SequenceEntry& entry = sequence.entries[i];
    switch (entry.kind) {
      case SequenceEntry::Kind::Child:
        // Skips a child that both ends of the span lie before. When the playhead moves back across
        // the start, from is past it, so the child is still sent to 0.
        if (from < entry.start && to < entry.start) break;
        if (!Live(entry.child, entry.childGeneration)) break;
        // For a child starting at 2 and lasting 1, a playhead at 3.5 clamps 1.5 to 1 and finishes
        // it, while moving back to 1 clamps -1 to 0. The child's own playing and manual flags are
        // not consulted.
        Advance(entry.child,
                std::clamp(static_cast<double>(to) - entry.start, 0.0, static_cast<double>(entry.duration)));
        break;
      case SequenceEntry::Kind::Callback:
        // The span excludes its start and includes its end: a callback at 1 fires on the step from
        // 0.9 to 1 and not on the one from 1 to 1.1. Backward steps fire none.
        if (from < entry.start && entry.start <= to) Run(entry.callback);
        break;
      case SequenceEntry::Kind::Interval: break;
    }
    if (!Live(id, generation)) return;
  }
}

void TweenManager::Rewind(uint32_t id) {
  SequenceSlot& sequence = _sequences[id & kIndexMask];
  // Last to first, so a value shared by several children ends at the first one's start.
  for (size_t i = sequence.entries.size(); i-- > 0;) {
    const SequenceEntry& entry = sequence.entries[i];
    if (entry.kind != SequenceEntry::Kind::Child) continue;
    TweenState* child = Live(entry.child, entry.childGeneration);
    if (!child) continue;
    // The started flag stays set, so a child replays from the start value it first read rather
    // than from wherever the last loop left the target.
    child->complete(false);
    child->position = 0.0;
    if (IsSequenceId(entry.child)) {
      Rewind(entry.child);
    } else if (child->started()) {
      _tweens[entry.child].Render(_tweens.ExtraAt(entry.child), 0.0f);
    }
  }
  sequence.loopIndex = -1;
  sequence.lastLocal = -1.0f;
}

// Gives null once the sequence is dead or started, which keeps its entries fixed while PlaySpan
// walks them.
SequenceSlot* TweenManager::Unstarted(uint32_t sequence, uint32_t generation) {
  TweenState* state = Live(sequence, generation);
  if (!state || state->started()) return nullptr;
  return &_sequences[sequence & kIndexMask];
}

bool TweenManager::Append(uint32_t sequence, uint32_t generation, const Tween& child) {
  SequenceSlot* slot = Unstarted(sequence, generation);
  // An id means something only within its own manager, so a child from another one is refused.
  if (!slot || child._manager != this || child._id == sequence) return false;
  TweenState* state = Live(child._id, child._generation);
  if (!state || state->started() || state->Nested()) return false;
  // Walks up through the parents to refuse a cycle. If B is already inside A, appending A to B
  // finds A here; allowing it would make KillNow and PlaySpan follow the ring.
  for (uint32_t p = slot->state.parent; p != detail::kNoParent; p = StateOf(p).parent) {
    if (p == child._id) return false;
  }
  // An endless child would have no finite length to place the next entry after, so it plays once.
  if (state->loops < 0) state->loops = 1;
  // A delay of 0.5 with a duration of 2 and 3 loops takes up 6.5 seconds of the sequence.
  const float length = state->delay + state->duration * static_cast<float>(state->loops);
  // From here Update skips the child and its sequence moves it; the dirty flag lets Compact drop
  // it from _active.
  state->parent = sequence;
  _dirty = true;
  SequenceEntry entry;
  entry.kind = SequenceEntry::Kind::Child;
  entry.start = slot->state.duration;
  entry.duration = length;
  entry.child = child._id;
  entry.childGeneration = child._generation;
  slot->entries.push_back(std::move(entry));
  slot->state.duration += length;
  return true;
}

void TweenManager::Compact() {
  if (!_dirty || _depth > 0) return;
  // Resetting slots destroys captured state, which may run user code.
  Scope scope(*this);
  std::erase_if(_active, [this](const ActiveEntry& entry) {
    const TweenState& state = StateOf(entry.id);
    return !state.alive() || state.Nested();
  });
  // User code run by the resets may kill more tweens and append to _released. Those stay behind
  // the count, survive the erase below and keep _dirty set for the next pass.
  const size_t count = _released.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t id = _released[i];
    if (IsSequenceId(id)) {
      _sequences[id & kIndexMask].Reset();
      // Released after the reset, so a tween created by user code during it cannot be given a
      // half-cleared slot.
      _sequences.Release(id & kIndexMask);
    } else {
      _tweens[id].Reset(_tweens.ExtraAt(id));
      _tweens.Release(id);
    }
  }
  _released.erase(_released.begin(), _released.begin() + static_cast<std::ptrdiff_t>(count));
  _dirty = !_released.empty();
}

}  // namespace tweening
