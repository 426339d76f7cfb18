// An object walking the runtime's navigation mesh, steered by the scene's crowd. The crowd
// moves it in the frame's navigation slot (after Start, before Update) and writes its
// position (and heading, with updateRotation) into the transform; moving the transform by
// hand does not move the agent: Warp does.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class NavMeshWorld;

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance,
  LowQualityObstacleAvoidance,
  MedQualityObstacleAvoidance,
  GoodQualityObstacleAvoidance,
  HighQualityObstacleAvoidance
};

class NavMeshAgent final : public Behaviour {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  // Asks for a path to the nearest mesh point to `target`; false when the agent is not on a
  // mesh or the target is not near one. The path is found during the next crowd updates.
  bool SetDestination(base::Vector3 target);
  base::Vector3 destination() const { return destination_; }
  void ResetPath();
  // Puts the agent at the nearest mesh point to `position` and clears its path.
  bool Warp(base::Vector3 position);

  // Stops along the current path (slowing at `acceleration`); false again resumes it.
  bool isStopped() const { return isStopped_; }
  void isStopped(bool value);
  float speed() const { return speed_; }
  void speed(float value);
  float acceleration() const { return acceleration_; }
  void acceleration(float value);
  // Degrees per second the heading turns towards the direction of travel.
  float angularSpeed() const { return angularSpeed_; }
  void angularSpeed(float value) { angularSpeed_ = value; }
  float radius() const { return radius_; }
  void radius(float value);
  float height() const { return height_; }
  void height(float value);
  // Distance above the mesh surface the transform sits at.
  float baseOffset() const { return baseOffset_; }
  void baseOffset(float value) { baseOffset_ = value; }
  // Within this distance of the destination the agent brakes and stays.
  float stoppingDistance() const { return stoppingDistance_; }
  void stoppingDistance(float value) { stoppingDistance_ = value; }
  bool updatePosition() const { return updatePosition_; }
  void updatePosition(bool value) { updatePosition_ = value; }
  bool updateRotation() const { return updateRotation_; }
  void updateRotation(bool value) { updateRotation_ = value; }
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void obstacleAvoidanceType(ObstacleAvoidanceType value);

  // Path length left along the corners in view, then straight on to the destination;
  // infinity while the path is being looked for or when none was found, 0 without a destination.
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  base::Vector3 velocity() const;
  // Where the crowd has the agent (the transform may differ without updatePosition).
  base::Vector3 nextPosition() const;

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  friend class NavMeshWorld;
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnEnabledChanged() override;
  void OnBeingDestroyed() override;
  void Refresh();
  void ParamsChanged();

  float speed_ = 3.5f;
  float acceleration_ = 8;
  float angularSpeed_ = 120;
  float radius_ = 0.5f;
  float height_ = 2;
  float baseOffset_ = 0;
  float stoppingDistance_ = 0;
  bool isStopped_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

  // State kept by the world.
  NavMeshWorld* world_ = nullptr;
  int32_t crowdIndex_ = -1;
  size_t slot_ = 0;
  bool registered_ = false;
  bool hasDestination_ = false;
  bool braking_ = false;
  bool paramsDirty_ = true;
  bool placeWarned_ = false;
  base::Vector3 destination_;
  // Where the crowd last put the transform: anything else was moved by hand.
  base::Vector3 written_;
};

}  // namespace engine
