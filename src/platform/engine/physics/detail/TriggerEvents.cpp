#include "platform/engine/physics/detail/TriggerEvents.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
namespace {

enum class Phase { Enter, Stay, Exit };

// Every awoken behaviour of the receiver's object hears it, enabled or not, while the object
// is active. Components added by a hook wait for the next event.
void Send(Collider* receiver, Collider* other, Phase phase) {
  GameObject* object = receiver->gameObject();
  if (object == nullptr || !object->activeInHierarchy()) return;
  const auto& components = object->components();
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    auto* behaviour = dynamic_cast<MonoBehaviour*>(components[i].get());
    if (behaviour == nullptr || !behaviour->awoken()) continue;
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
      if (live(entered)) {
        both(entered, Phase::Enter);
      } else {
        // Never entered, so it must not exit either.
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
