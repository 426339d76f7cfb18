// The reward object of the battle scene: the chest's gold, drawn once per scene, and the
// rewards it grants by id. The battle uses the chest reward (id 32); the other rewarded
// buttons join with the ad-reward screens.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace battle {
class GameWallet;
}

namespace meta {

class MAXReward : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kChestGold = 32;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;

  // Grants reward `id`; returns false for an id this object does not grant.
  bool AdsGetReward(int32_t id);

  int32_t RandomChestOfGold = 0;
  battle::GameWallet* _wallet = nullptr;
};

}  // namespace meta
