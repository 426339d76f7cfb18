// Stores every research timer of the scene before a scene change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace meta {

class UpgradeDetails;

class SaveTimers : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  // SaveTimer() on every research upgrade found when the saver started.
  void SaveTimerEvent();

  std::vector<UpgradeDetails*> _upgradeDetails;
  int32_t _count = 0;
};

}  // namespace meta
