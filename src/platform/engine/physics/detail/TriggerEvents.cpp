#include "platform/engine/physics/detail/TriggerEvents.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
namespace {

enum class Phase { Enter, Stay, Exit };

// A behaviour that will run but has not started yet hears nothing until its Start ran.
bool Waiting(const MonoBehaviour& b) { return !b.awoken() || (b.isActiveAndEnabled() && !b.started()); }

// An object with such a behaviour enters nothing yet: the pair is found again next step.
bool HasWaiting(const Collider* collider) {
  for (const auto& component : collider->gameObject()->components()) {
    const MonoBehaviour* behaviour = component->AsMonoBehaviour();
    if (behaviour != nullptr && behaviour->isActiveAndEnabled() && !behaviour->started()) return true;
  }
  return false;
}

// Every awoken behaviour of the receiver's object hears it, enabled or not, while the object
// is active. Components added by a hook wait for the next event.
void Send(Collider* receiver, Collider* other, Phase phase) {
  GameObject* object = receiver->gameObject();
  if (object == nullptr || !object->activeInHierarchy()) return;
  const auto& components = object->components();
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    MonoBehaviour* behaviour = components[i]->AsMonoBehaviour();
    if (behaviour == nullptr || Waiting(*behaviour)) continue;
    switch (phase) {
      case Phase::Enter: RunHook("OnTriggerEnter", [&] { behaviour->OnTriggerEnter(other); }); break;
      case Phase::Stay: RunHook("OnTriggerStay", [&] { behaviour->OnTriggerStay(other); }); break;
      case Phase::Exit: RunHook("OnTriggerExit", [&] { behaviour->OnTriggerExit(other); }); break;
    }
  }
}

}  // namespace

TriggerEvents::TriggerEvents() {
  previous_.reserve(256);
  current_.reserve(256);
}

void TriggerEvents::Add(Collider* a, Collider* b) {
  int32_t idA = a->GetInstanceID();
  int32_t idB = b->GetInstanceID();
  if (idB < idA) {
    std::swap(a, b);
    std::swap(idA, idB);
  }
  current_.push_back({idA, idB, a, b, false});
}

void TriggerEvents::Deliver() {
  std::sort(current_.begin(), current_.end(), Before);
  current_.erase(std::unique(current_.begin(), current_.end(), Same), current_.end());

  // A hook may take a collider out of the world; later events of its pairs wait for the next
  // step, which then sees the pair gone and sends the exit.
  auto live = [](const Pair& p) { return p.a->inWorld() && p.b->inWorld(); };
  auto both = [](const Pair& p, Phase phase) {
    Send(p.a, p.b, phase);
    Send(p.b, p.a, phase);
  };
  size_t i = 0;
  size_t j = 0;
  while (i < current_.size() || j < previous_.size()) {
    if (j == previous_.size() || (i < current_.size() && Before(current_[i], previous_[j]))) {
      Pair& entered = current_[i++];
      if (live(entered) && !HasWaiting(entered.a) && !HasWaiting(entered.b)) {
        both(entered, Phase::Enter);
      } else {
        // Not entered, so it must not exit either; one still standing enters next step.
        entered.dropped = true;
      }
    } else if (i == current_.size() || Before(previous_[j], current_[i])) {
      both(previous_[j++], Phase::Exit);
    } else {
      if (live(current_[i])) both(current_[i], Phase::Stay);
      ++i;
      ++j;
    }
  }
  current_.erase(std::remove_if(current_.begin(), current_.end(), [](const Pair& p) { return p.dropped; }),
                 current_.end());
  std::swap(previous_, current_);
  current_.clear();
}

void TriggerEvents::Forget(const Collider* collider) {
  for (const Pair& p : previous_) {
    if (p.a == collider) Send(p.b, p.a, Phase::Exit);
    if (p.b == collider) Send(p.a, p.b, Phase::Exit);
  }
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(),
                                 [collider](const Pair& p) { return p.a == collider || p.b == collider; }),
                  previous_.end());
}

}  // namespace engine
