// The runtime's particle systems, stepped in creation order in every fixed step.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class ParticleSystem;

class ParticleWorld {
 public:
  ParticleWorld() = default;
  ~ParticleWorld();
  ParticleWorld(const ParticleWorld&) = delete;
  ParticleWorld& operator=(const ParticleWorld&) = delete;

  // Steps the systems of active objects present when the pass begins.
  void FixedStep(float dt);
  size_t systemCount() const { return systems_.size() - empty_; }

 private:
  friend class ParticleSystem;
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  void Compact();

  std::vector<ParticleSystem*> systems_;
  size_t empty_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
