// On a group template: 40 seconds after the group appears, the enemies of it still there take
// 1000 damage.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace battle {

class Destroyer : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

 private:
  engine::Routine Sweep();
};

}  // namespace battle
