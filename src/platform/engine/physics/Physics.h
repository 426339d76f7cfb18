// Static facade over the current Runtime's PhysicsWorld, with the usual spellings.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
 public:
  static constexpr int32_t AllLayers = -1;
  static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
  static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;

  // Syncs transforms, then casts: the closest hit within maxDistance on the mask's layers.
  static bool Raycast(base::Vector3 origin, base::Vector3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static bool autoSimulation();
  static void autoSimulation(bool value);
  static void Simulate(float step);
  static void SyncTransforms();
  static bool queriesHitTriggers();
  static void queriesHitTriggers(bool value);
  static base::Vector3 gravity();
  static void gravity(base::Vector3 value);
};

}  // namespace engine
