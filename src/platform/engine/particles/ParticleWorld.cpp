/*
 * Steps a list of system pointers it does not own, in the order they registered. Each system
 * stores its index in the list, so removal only has to null that slot. Gaps are closed at once
 * when idle, but only after the pass while stepping, so the running loop's indexes stay valid.
 */
#include "platform/engine/particles/ParticleWorld.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace engine {

ParticleWorld::~ParticleWorld() {
  for (ParticleSystem* system : systems_) {
    if (system != nullptr) system->world_ = nullptr;
  }
}

void ParticleWorld::FixedStep(float dt) {
  stepping_ = true;
  // Systems added by a collision hook wait for the next step.
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    ParticleSystem* system = systems_[i];
    if (system != nullptr && system->gameObject()->activeInHierarchy()) system->Simulate(dt);
  }
  stepping_ = false;
  Compact();
}

void ParticleWorld::Register(ParticleSystem* system) {
  system->slot_ = systems_.size();
  systems_.push_back(system);
}

void ParticleWorld::Unregister(ParticleSystem* system) {
  if (system->slot_ >= systems_.size() || systems_[system->slot_] != system) return;
  systems_[system->slot_] = nullptr;
  system->world_ = nullptr;
  ++empty_;
  if (!stepping_) Compact();
}

void ParticleWorld::Compact() {
  if (empty_ == 0) return;
  // std::remove keeps the survivors in order; from [A, null, C], C moves from slot 2 to 1, so the
  // stored slots must be rewritten.
  systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->slot_ = i;
  empty_ = 0;
}

}  // namespace engine
