// Emission (rate, bursts, duration), motion, play state, and collisions that reach the
// behaviours of the emitter and of what it hits once per particle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

struct HitLog : engine::MonoBehaviour {
  std::vector<std::string> hits;
  void OnParticleCollision(GameObject* other) override { hits.push_back(other->name()); }
};

class ParticleSystemTest : public enginetest::EngineTest {
 protected:
  // A system at the origin shooting straight along +Z, not yet playing.
  ParticleSystem* Emitter() {
    GameObject* object = GameObject::Create("emitter");
    auto* system = object->AddComponent<ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().startLifetime = 10;
    system->main().startSpeed = 10;
    system->shape().enabled = false;
    system->emission().rateOverTime = 0;
    return system;
  }
  HitLog* Wall(const char* name, float z, bool trigger = false) {
    GameObject* wall = GameObject::Create(name);
    wall->transform()->position({0, 0, z});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size({4, 4, 1});
    box->isTrigger(trigger);
    return wall->AddComponent<HitLog>();
  }
  // Frames of 0.02 s: one fixed step each.
  void Run(float seconds) { runtime().RunFor(seconds, 0.02f); }
};

TEST_F(ParticleSystemTest, RateBurstsAndDurationDecideHowManyAreEmitted) {
  ParticleSystem* system = Emitter();
  system->main().loop = false;
  system->main().duration = 1;
  system->emission().rateOverTime = 10;
  system->emission().bursts = {{0, 30, 1, 0.01f}, {0.5f, 5, 2, 0.1f}};
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  Run(0.02f);
  EXPECT_EQ(system->particleCount(), 30u);  // the burst at 0; the rate has made 0.2 so far
  Run(0.98f);
  EXPECT_EQ(system->particleCount(), 30u + 10 + 5 + 5);
  Run(1);
  EXPECT_EQ(system->particleCount(), 50u);  // done emitting; particles live on
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying());
  Run(9);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemsRepeatTheirBurstsUntilStopped) {
  ParticleSystem* system = Emitter();
  system->main().duration = 0.5f;
  system->emission().bursts = {{0, 4, 1, 0.01f}};
  system->Play();
  Run(1.98f);  // bursts at 0, 0.5, 1.0, 1.5
  EXPECT_EQ(system->particleCount(), 16u);
  system->Stop();
  Run(1);
  EXPECT_EQ(system->particleCount(), 16u);
  system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveWithStartSpeedAndGravity) {
  ParticleSystem* system = Emitter();
  system->main().startSpeed = 2;
  system->main().gravityModifier = 1;
  system->Emit(1);
  Run(1);
  ASSERT_EQ(system->particles().size(), 1u);
  const engine::Particle& p = system->particles()[0];
  EXPECT_NEAR(p.position.z, 2, 1e-3f);
  EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(p.remainingLifetime, 9, 1e-3f);
}

TEST_F(ParticleSystemTest, EachParticleHitReachesBothObjectsOnce) {
  ParticleSystem* system = Emitter();
  auto* own = system->gameObject()->AddComponent<HitLog>();
  HitLog* wall = Wall("wall", 5);
  system->collision().enabled = true;
  system->collision().lifetimeLoss = 1;  // a hit ends the particle
  system->Emit(3);
  Run(1);
  EXPECT_EQ(wall->hits, (std::vector<std::string>{"emitter", "emitter", "emitter"}));
  EXPECT_EQ(own->hits, (std::vector<std::string>{"wall", "wall", "wall"}));
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, TriggersAndLayersDecideWhatParticlesHit) {
  ParticleSystem* system = Emitter();
  HitLog* zone = Wall("zone", 2, true);
  HitLog* wall = Wall("wall", 5);
  wall->gameObject()->layer(9);
  system->collision().enabled = true;
  system->collision().lifetimeLoss = 1;

  system->collision().collidesWith = ~(1 << 9);  // neither: the trigger is skipped by default
  system->Emit(1);
  Run(1);
  EXPECT_TRUE(zone->hits.empty());
  EXPECT_TRUE(wall->hits.empty());
  system->Clear();

  system->collision().collidesWithTriggers = true;
  system->Emit(1);
  Run(1);
  EXPECT_EQ(zone->hits.size(), 1u);
  system->Clear();

  system->collision().collidesWithTriggers = false;
  system->collision().collidesWith = -1;
  system->Emit(1);
  Run(1);
  EXPECT_EQ(wall->hits.size(), 1u);
}

TEST_F(ParticleSystemTest, BouncingParticlesTurnBackAndLiveOn) {
  ParticleSystem* system = Emitter();
  Wall("wall", 5);
  system->collision().enabled = true;
  system->collision().bounce = 0.5f;
  system->Emit(1);
  Run(1);
  ASSERT_EQ(system->particleCount(), 1u);
  const engine::Particle& p = system->particles()[0];
  EXPECT_NEAR(p.velocity.z, -5, 1e-3f);
  EXPECT_LT(p.position.z, 4.5f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndDeactivationClears) {
  GameObject* object = GameObject::Create("smoke");
  object->SetActive(false);
  auto* system = object->AddComponent<ParticleSystem>();
  EXPECT_FALSE(system->isPlaying());
  object->SetActive(true);
  Run(1);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 10u);  // the default rate of 10 a second
  object->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_FALSE(system->isPlaying());
}

}  // namespace
