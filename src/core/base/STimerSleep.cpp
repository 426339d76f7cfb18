// Where sleeping timers wait: one heap per growth rate of the error bound of
// their float clocks, keyed by the bound clock at which a timer could first
// be due, and the checks that wake them.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/base/STimer.h"

namespace Master {

namespace {

// A float sum rounds each step by at most 2^-24 of its result; the wake bound
// allows 2^-22, which also covers the rounding of the bound's own arithmetic.
constexpr double kRounding = 0x1p-22;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Frames of history room made when the first timer goes to sleep.
constexpr size_t kFirstHistory = 1024;

bool IsPlain(float interval, float passTime) {
  return interval > 0 && std::isfinite(interval) && std::isfinite(passTime);
}

}  // namespace

// Waits in the heap of its bound's growth rate, keyed by the bound clock at
// which its float clock could first reach the interval.
// The clock must be as of the end of the current frame.
void STimer::Sleep(TimerNode* node) {
  const float interval = node->_interval;
  const float passTime = node->_passTime;
  int bucket = 0;
  double key = -kInf;
  if (IsPlain(interval, passTime)) {
    const double largest = std::max(std::fabs(static_cast<double>(passTime)), static_cast<double>(interval));
    bucket = std::clamp(std::ilogb(std::max(largest, std::ldexp(1.0, kMinExponent))), kMinExponent, kMaxExponent) -
             kMinExponent;
    const double now = BucketClock(bucket);
    const double gap = static_cast<double>(interval) - static_cast<double>(passTime);
    key = now + gap - 0x1p-46 * (std::fabs(now) + std::fabs(gap));
  }
  node->_bucket = static_cast<int16_t>(bucket);
  node->_wakeKey = key;
  HeapPush(node);
}

double STimer::BucketClock(int bucket) const {
  const double growth = std::ldexp(kRounding, bucket + kMinExponent + 1);
  return (1 + kRounding) * (_sum + _sumError) + growth * _movingFrames;
}

void STimer::HeapPush(TimerNode* node) {
  if (_history.capacity() == 0) _history.reserve(kFirstHistory);
  Heap& heap = _heaps[static_cast<size_t>(node->_bucket)];
  if (heap.empty()) _usedBuckets[static_cast<size_t>(node->_bucket) / 64] |= uint64_t{1} << (node->_bucket % 64);
  node->_place = Place::Heap;
  node->_heapIndex = static_cast<uint32_t>(heap.size());
  heap.push_back(node);
  SiftUp(heap, node->_heapIndex);
  if (heap[0] == node) _wakeBoundsStale = true;
  // The sleepers chain stays ordered by _lastFrame: a node always sleeps from now.
  node->_agePrev = _ageTail;
  node->_ageNext = nullptr;
  if (_ageTail)
    _ageTail->_ageNext = node;
  else
    _ageHead = node;
  _ageTail = node;
}

void STimer::HeapRemove(TimerNode* node) {
  Heap& heap = _heaps[static_cast<size_t>(node->_bucket)];
  const uint32_t index = node->_heapIndex;
  if (index == 0) _wakeBoundsStale = true;
  TimerNode* last = heap.back();
  heap.pop_back();
  if (last != node) {
    heap[index] = last;
    last->_heapIndex = index;
    SiftUp(heap, index);
    SiftDown(heap, last->_heapIndex);
  }
  if (heap.empty()) _usedBuckets[static_cast<size_t>(node->_bucket) / 64] &= ~(uint64_t{1} << (node->_bucket % 64));
  node->_place = Place::None;
  if (node->_agePrev)
    node->_agePrev->_ageNext = node->_ageNext;
  else
    _ageHead = node->_ageNext;
  if (node->_ageNext)
    node->_ageNext->_agePrev = node->_agePrev;
  else
    _ageTail = node->_agePrev;
  node->_ageNext = node->_agePrev = nullptr;
}

void STimer::SiftUp(Heap& heap, uint32_t index) {
  TimerNode* node = heap[index];
  while (index > 0) {
    const uint32_t parent = (index - 1) / 2;
    if (!(node->_wakeKey < heap[parent]->_wakeKey)) break;
    heap[index] = heap[parent];
    heap[index]->_heapIndex = index;
    index = parent;
  }
  heap[index] = node;
  node->_heapIndex = index;
}

void STimer::SiftDown(Heap& heap, uint32_t index) {
  const auto size = static_cast<uint32_t>(heap.size());
  TimerNode* node = heap[index];
  while (true) {
    uint32_t child = 2 * index + 1;
    if (child >= size) break;
    if (child + 1 < size && heap[child + 1]->_wakeKey < heap[child]->_wakeKey) ++child;
    if (!(heap[child]->_wakeKey < node->_wakeKey)) break;
    heap[index] = heap[child];
    heap[index]->_heapIndex = index;
    index = child;
  }
  heap[index] = node;
  node->_heapIndex = index;
}

// While the sum stays below _wakeSum and the moving frames below _wakeFrames,
// no bucket's clock can reach its first key: half of each bucket's room is
// given to each of the two.
void STimer::UpdateWakeBounds() {
  _wakeBoundsStale = false;
  _wakeSum = kInf;
  _wakeFrames = kInf;
  const double sum = _sum + _sumError;
  for (size_t word = 0; word < _usedBuckets.size(); ++word) {
    for (uint64_t bits = _usedBuckets[word]; bits; bits &= bits - 1) {
      const int bucket = static_cast<int>(word * 64) + std::countr_zero(bits);
      const double room = _heaps[static_cast<size_t>(bucket)][0]->_wakeKey - BucketClock(bucket);
      if (!(room > 0)) {
        _wakeSum = -kInf;
        _wakeFrames = -kInf;
        return;
      }
      const double growth = std::ldexp(kRounding, bucket + kMinExponent + 1);
      _wakeSum = std::min(_wakeSum, sum + room / (2 * (1 + kRounding)));
      _wakeFrames = std::min(_wakeFrames, _movingFrames + room / (2 * growth));
    }
  }
}

// Moves every sleeper that could be due this frame (or all of them) to the walk.
void STimer::WakeDue(bool all) {
  for (size_t word = 0; word < _usedBuckets.size(); ++word) {
    for (uint64_t bits = _usedBuckets[word]; bits; bits &= bits - 1) {
      const int bucket = static_cast<int>(word * 64) + std::countr_zero(bits);
      Heap& heap = _heaps[static_cast<size_t>(bucket)];
      const double clock = BucketClock(bucket);
      while (!heap.empty() && (all || heap[0]->_wakeKey <= clock)) {
        TimerNode* node = heap[0];
        HeapRemove(node);
        node->_place = Place::Walk;
        _woken.push_back(node);
      }
    }
  }
  _wakeBoundsStale = true;
  std::sort(_woken.begin(), _woken.end(), [](const TimerNode* a, const TimerNode* b) { return a->_seq < b->_seq; });
}

}  // namespace Master
