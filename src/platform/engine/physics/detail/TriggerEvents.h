// Trigger pairs of consecutive physics steps and the hooks their changes call: a pair found
// now and not before enters, one found both times stays, one gone exits. Pairs are kept in
// order of the colliders' instance ids, which is the order events are delivered in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class TriggerEvents {
 public:
  TriggerEvents();

  void BeginStep() { current_.clear(); }
  void Add(Collider* a, Collider* b);
  // Delivers the step's events and keeps its pairs for the next step.
  void Deliver();
  // The collider goes away for good: the other side of each of its pairs gets OnTriggerExit
  // now, and the pairs are dropped.
  void Forget(const Collider* collider);
  size_t count() const { return previous_.size(); }

 private:
  struct Pair {
    int32_t idA;
    int32_t idB;
    Collider* a;
    Collider* b;
    bool dropped;
  };
  static bool Before(const Pair& l, const Pair& r) { return l.idA < r.idA || (l.idA == r.idA && l.idB < r.idB); }
  static bool Same(const Pair& l, const Pair& r) { return l.idA == r.idA && l.idB == r.idB; }

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
};

}  // namespace engine
