// The boost bar: two timed boosts, 0 double game speed and 1 triple kill money. Each runs for
// its length in scaled time (so the speed boost ends in half the real time); both may run at
// once. The statics TimeScaleValue and MoneyBonusX live in battle::BattleState.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace meta {

class AdsButton : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kSpeed = 0;
  static constexpr int32_t kMoney = 1;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Update() override;

  // Starts boost `id` (rewarded button); another id does nothing.
  void UseAdsSpell(int32_t id);
  bool IsRunning(int32_t id) const;

  std::vector<float> generalSpellTimers{60, 60};
  std::vector<engine::GameObject*> spellObjects;
  std::vector<engine::Image*> timerProgess;
  std::vector<float> _timer;
  bool _isTimeBonus = false;
  bool _isMoneyBonus = false;

 private:
  void Undo(size_t id);
};

}  // namespace meta
