#pragma once
namespace engine {
class ParticleWorld {
 public:
  void FixedStep(float) {}
};
}  // namespace engine
