/*
 * Simulates one emitter's particles and reports their collisions. A step goes through Simulate: it
 * starts a pending play-on-awake, moves the living particles, emits new ones along the system's
 * clock, and finally delivers the hits gathered on the way. Two flags carry the state: emitting_
 * means the clock runs and creates particles, while playing_ lasts until the last particle is gone
 * too. Script hooks run only at the end of the step, because they may change the very state being
 * simulated.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/particles/ParticleWorld.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Quaternion.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// A duration below this would make a looping system spin in place.
constexpr float kShortestDuration = 0.01f;

float Dot(base::Vector3 a, base::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Every awoken behaviour of an active object hears it, as with trigger events.
void SendCollision(GameObject* receiver, GameObject* other) {
  if (!receiver->activeInHierarchy()) return;
  const auto& components = receiver->components();
  // The count is taken once, so components added by a hook do not hear this event; the second
  // bound in the loop covers hooks that remove some.
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    MonoBehaviour* behaviour = components[i]->AsMonoBehaviour();
    // One that will run but has not started yet hears nothing before its Start.
    if (behaviour != nullptr && behaviour->awoken() && !(behaviour->isActiveAndEnabled() && !behaviour->started())) {
      RunHook("OnParticleCollision", [&] { behaviour->OnParticleCollision(other); });
    }
  }
}

}  // namespace

// Copies the settings only. The clone starts without particles, clock or world, and registers
// itself when it is attached.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      collision_(other.collision_) {}

ParticleSystem::~ParticleSystem() {
  // Only if OnBeingDestroyed has not already done so, which clears world_.
  if (world_ != nullptr) world_->Unregister(this);
}

void ParticleSystem::OnAttached() {
  world_ = &Runtime::Current().particles();
  world_->Register(this);
  // An object that is already active gets its activation here, so that play-on-awake is armed for
  // it.
  if (gameObject()->activeInHierarchy()) OnActiveChanged(true);
}

void ParticleSystem::OnActiveChanged(bool active) {
  if (!active) {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  } else {
    // Fields are set after AddComponent returns: playOnAwake is read at the first step.
    awakePlayDue_ = true;
  }
}

void ParticleSystem::OnBeingDestroyed() {
  if (world_ == nullptr) return;
  world_->Unregister(this);
  world_ = nullptr;
}

namespace {

// Every system of the object and its descendants, depth first, inactive ones too; in place:
// the callers touch particle state only, never the hierarchy.
template <class Each>
void EachSystemBelow(const GameObject& object, const Each& each) {
  for (const auto& c : object.components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(c.get())) each(*system);
  }
  for (size_t i = 0, n = object.childCount(); i < n; ++i) EachSystemBelow(*object.child(i), each);
}

}  // namespace

// Applies an action to this system alone, or to those on its object and all descendants, this one
// included.
template <class Each>
void ParticleSystem::ForTree(bool withChildren, Each each) {
  if (!withChildren) {
    each(*this);
    return;
  }
  EachSystemBelow(*gameObject(), each);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    // An explicit Play or Stop settles the pending awake play, so a Stop before the first step is
    // not overruled by it.
    s.awakePlayDue_ = false;
    // Playing again while emitting does not restart the clock. After a Stop it does, and particles
    // still in flight live on.
    if (s.emitting_) return;
    s.time_ = 0;
    s.emitCarry_ = 0;
    s.delayLeft_ = s.main_.startDelay;
    s.playing_ = true;
    s.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& s) {
    s.awakePlayDue_ = false;
    s.emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    // With living particles the system still counts as playing; Simulate clears the flag when the
    // last one dies.
    if (s.particles_.empty()) s.playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    s.particles_.clear();
    if (!s.emitting_) s.playing_ = false;
  });
}

// Works without Play: no clock starts, but the flag marks the system as playing until these
// particles are gone. A zero or negative count creates none.
void ParticleSystem::Emit(int32_t count) {
  for (int32_t i = 0; i < count; ++i) EmitOne();
  if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitOne() {
  // At the limit the new particle is dropped and the old ones stay.
  if (static_cast<int32_t>(particles_.size()) >= main_.maxParticles) return;
  RandomGenerator& random = Runtime::Current().random();
  base::Vector3 offset;
  base::Vector3 direction{0, 0, 1};
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleSystemShapeType::Cone: {
        // A point on the base disc; the farther out, the more the direction opens.
        const float rho = std::sqrt(random.Value());
        const float phi = random.Value() * 2 * kPi;
        const float tilt = shape_.angle * kPi / 180 * rho;
        offset = {rho * shape_.radius * std::cos(phi), rho * shape_.radius * std::sin(phi), 0};
        direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
        break;
      }
      case ParticleSystemShapeType::Sphere:
      case ParticleSystemShapeType::Hemisphere: {
        // An even height plus an even angle covers a sphere's surface evenly, without crowding at
        // the poles.
        const float z = random.Value() * 2 - 1;
        const float phi = random.Value() * 2 * kPi;
        // Clamped because rounding could push the value just below zero and make the root NaN.
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {ring * std::cos(phi), ring * std::sin(phi), z};
        if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::fabs(direction.z);
        // The cube root does for volume what the square root does for the disc: 0.125 maps to half
        // the radius. It follows the fold of z, so a hemisphere's points start on the side they
        // fly to.
        offset = direction * (shape_.radius * std::cbrt(random.Value()));
        break;
      }
      case ParticleSystemShapeType::Box:
        // The scale is the full edge length, centred on the emitter; the direction stays straight
        // ahead.
        offset = {(random.Value() - 0.5f) * shape_.scale.x, (random.Value() - 0.5f) * shape_.scale.y,
                  (random.Value() - 0.5f) * shape_.scale.z};
        break;
    }
  }
  // Shape values are local; they are rotated and shifted into the world once, at birth, so later
  // movement of the emitter does not drag the particle along.
  const Quaternion rotation = Quaternion::Of(*transform());
  Particle p;
  p.position = transform()->position() + rotation * offset;
  p.velocity = rotation * direction * main_.startSpeed;
  p.startLifetime = main_.startLifetime;
  p.remainingLifetime = main_.startLifetime;
  p.size = main_.startSize;
  p.color = main_.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emission(float from, float to) {
  if (!emission_.enabled) return;
  // The fraction is carried over: a rate of 10 with steps of 0.02 adds 0.2 each time, and the
  // fifth step emits one particle.
  emitCarry_ += emission_.rateOverTime * (to - from);
  // The slack keeps 50 steps of 0.2 particles from summing to 9.99999.
  const auto due = static_cast<int32_t>(std::floor(emitCarry_ + 1e-4f));
  emitCarry_ -= static_cast<float>(due);
  for (int32_t i = 0; i < due; ++i) EmitOne();
  for (const ParticleBurst& burst : emission_.bursts) {
    // A cycle count below 1 is treated as one. Time 0.5 with three cycles 0.2 apart fires at about
    // 0.5, 0.7 and 0.9.
    for (int32_t cycle = 0; cycle < std::max(burst.cycleCount, 1); ++cycle) {
      const float at = burst.time + static_cast<float>(cycle) * burst.repeatInterval;
      // The start is included and the end is not, so a burst on the border of two slices fires
      // once.
      if (at >= from && at < to) {
        for (int32_t i = 0; i < burst.count; ++i) EmitOne();
      }
    }
  }
}

void ParticleSystem::Move(float dt) {
  const PhysicsWorld& physics = Runtime::Current().physics();
  const base::Vector3 gravity = physics.gravity() * main_.gravityModifier;
  const QueryTriggerInteraction triggers =
      collision_.collidesWithTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= dt;
    // Velocity changes before position, so gravity already acts on this step's movement.
    p.velocity += gravity * dt;
    const base::Vector3 delta = p.velocity * dt;
    const float length = delta.Length();
    RaycastHit hit;
    const float radius = p.size * 0.5f * collision_.radiusScale;
    // The ray is longer than the step by the particle's radius, so contact is found at its edge,
    // not at its centre.
    if (p.remainingLifetime > 0 && collision_.enabled && length > 0 &&
        physics.Raycast(Ray(p.position, delta), hit, length + radius, collision_.collidesWith, triggers,
                        gameObject())) {
      // Only noted here: a hook could emit or clear and invalidate the particle in use.
      if (collision_.sendCollisionMessages) hits_.push_back(hit.collider()->gameObject());
      const base::Vector3 n = hit.normal();
      // Splits the velocity into a part along the normal and the rest. For (3, -4, 0) on a floor
      // with dampen and bounce 0.5, the sliding part 3 becomes 1.5 and the falling 4 turns into 2
      // upwards.
      const base::Vector3 normal = n * Dot(p.velocity, n);
      p.velocity = (p.velocity - normal) * (1 - collision_.dampen) - normal * collision_.bounce;
      // Rests the particle on the surface; the travel left in this step is given up.
      p.position = hit.point() + n * radius;
      // The loss is a share of the full lifetime: 0.25 of 4 seconds costs 1 second per hit.
      p.remainingLifetime -= collision_.lifetimeLoss * p.startLifetime;
    } else {
      p.position += delta;
    }
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap, and the index stays put so that it is moved in this step
      // too. Order in the list is therefore not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    ++i;
  }
}

void ParticleSystem::Simulate(float dt) {
  if (awakePlayDue_) {
    awakePlayDue_ = false;
    if (main_.playOnAwake) Play(false);
  }
  dt *= main_.simulationSpeed;
  if (!(dt > 0) || (!playing_ && particles_.empty())) return;
  // Before emission, so particles born in this step stay at their starting point until the next.
  Move(dt);
  float left = dt;
  if (emitting_ && delayLeft_ > 0) {
    // The delay uses up only its own share: with 0.3 left and a step of 0.5, the remaining 0.2
    // goes to emission.
    const float waited = std::min(delayLeft_, left);
    delayLeft_ -= waited;
    left -= waited;
  }
  const float duration = std::max(main_.duration, kShortestDuration);
  while (emitting_ && left > 0) {
    // Long steps are cut at the end of the duration. A loop of 0.2 with a step of 0.5 runs slices
    // of 0.2, 0.2 and 0.1, and each pass fires its early bursts again.
    const float slice = std::min(left, duration - time_);
    Emission(time_, time_ + slice);
    time_ += slice;
    left -= slice;
    if (time_ >= duration) {
      if (main_.loop) {
        time_ = 0;
      } else {
        time_ = duration;
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
  DeliverHits();
}

void ParticleSystem::DeliverHits() {
  if (hits_.empty()) return;
  GameObject* self = gameObject();
  // Hooks may play, stop or emit on this system; the hits of this step are delivered first.
  std::vector<GameObject*> hits;
  hits.swap(hits_);
  for (GameObject* other : hits) {
    SendCollision(self, other);
    SendCollision(other, self);
  }
  // Hands the emptied buffer back so its memory is reused, unless a hook has caused new hits,
  // which must stay for a later delivery.
  hits.clear();
  if (hits_.empty()) hits_.swap(hits);
}

}  // namespace engine
