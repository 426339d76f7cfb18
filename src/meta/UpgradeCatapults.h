// The catapult display: shows the attack of the research level on the same object and keeps
// its own round counters ("catapultCycle", "_currentLevelCatapult"), which nothing else reads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace meta {

class UpgradeDetails;

class UpgradeCatapults : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Upgrade();

  engine::Text* _attackDisplayText = nullptr;
  std::vector<int32_t> _attack;
  UpgradeDetails* _upgradeDetails = nullptr;
  int32_t _cycle = 0;
  int32_t _currentLevel = 0;

 private:
  void Show();
};

}  // namespace meta
