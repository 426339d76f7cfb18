/*
 * Walks an object straight to its target on each physics step, ignoring the target's height, and
 * rests once it is there.
 */
#include "battle/PathFinderAI.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"

namespace battle {

void PathFinderAI::FixedUpdate() {
  if (_isStop) return;
  engine::Transform* self = transform();
  const base::Vector3 here = self->position();
  const base::Vector3 goal{_target.x, here.y, _target.z};
  const base::Vector3 way = goal - here;
  const float distance = way.Length();
  if (distance <= 0) return;
  // Yaw 0 faces +z, hence x before z: a way of (1, 0, 0) gives 90 degrees.
  const float yaw = std::atan2(way.x, way.z) * 180.0f / std::numbers::pi_v<float>;
  self->localEulerAngles({0, yaw, 0});
  const float step = speed / 100.0f;
  self->position(step >= distance ? goal : here + way * (step / distance));
}

}  // namespace battle
