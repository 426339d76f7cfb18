// A plain mover for decorative walkers: on each physics step it turns to its target point and
// moves towards it on its own height by speed / 100 units.
#pragma once

#include <memory>

#include "platform/base/Vector3.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class PathFinderAI : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void FixedUpdate() override;

  void SetTagret(float x, float y, float z) { _target = {x, y, z}; }
  // Stops or releases the mover; returns the new state.
  bool IsStop(bool value) { return _isStop = value; }

  float speed = 10;

 private:
  base::Vector3 _target;
  bool _isStop = false;
};

}  // namespace battle
