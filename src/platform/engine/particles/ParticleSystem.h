// A particle emitter on its object: emission over time and in bursts from a shape, simple
// motion (start speed, gravity), and collisions with the scene's colliders that send
// OnParticleCollision to the behaviours of both objects, once per particle hit.
// The runtime steps every system in the fixed step, right after the physics step. With
// main().playOnAwake a system starts playing at the first step after its object became active.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/particles/Particle.h"

namespace engine {

class GameObject;
class ParticleWorld;

struct ParticleBurst {
  float time = 0;
  int32_t count = 30;
  int32_t cycleCount = 1;
  float repeatInterval = 0.01f;
};

enum class ParticleSystemShapeType { Cone, Sphere, Hemisphere, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    base::Color startColor;
    // Times Physics::gravity.
    float gravityModifier = 0;
    int32_t maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  // Emission shape in the object's space; cones open along local +Z.
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;
    float radius = 1;
    base::Vector3 scale = base::Vector3::one();
  };
  struct CollisionModule {
    bool enabled = false;
    int32_t collidesWith = -1;
    // Particle radius = size / 2 * radiusScale.
    float radiusScale = 1;
    float bounce = 1;
    float dampen = 0;
    // Share of the start lifetime a hit takes away; 1 kills the particle.
    float lifetimeLoss = 0;
    bool sendCollisionMessages = true;
    bool collidesWithTriggers = false;
  };

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  MainModule& main() { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  CollisionModule& collision() { return collision_; }
  const MainModule& main() const { return main_; }
  const EmissionModule& emission() const { return emission_; }
  const ShapeModule& shape() const { return shape_; }
  const CollisionModule& collision() const { return collision_; }

  // Starts emitting from time 0 (no-op while playing); children with ParticleSystems too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int32_t count);
  // Advances the system by `dt` seconds (the runtime does this in the fixed step).
  void Simulate(float dt);

  // Emitting, or stopped with particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_; }
  float time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  friend class ParticleWorld;
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnBeingDestroyed() override;
  void EmitOne();
  void Emission(float from, float to);
  void Move(float dt);
  void DeliverHits();
  template <class Each>
  void ForTree(bool withChildren, Each each);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  CollisionModule collision_;

  std::vector<Particle> particles_;
  // Objects hit this step, delivered once the step's motion is done.
  std::vector<GameObject*> hits_;
  float time_ = 0;
  float emitCarry_ = 0;
  float delayLeft_ = 0;
  bool awakePlayDue_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  ParticleWorld* world_ = nullptr;
  size_t slot_ = 0;
};

}  // namespace engine
