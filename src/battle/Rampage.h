// The rampage: for timerRampage seconds one warrior line's stats are multiplied by the next
// entry of `_cycle`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Master {
class AudioManager;
}
namespace meta {
class WarriorsCoreUpgrade;
}  // namespace meta

namespace battle {

class GameWallet;

class Rampage : public engine::MonoBehaviour {
 public:
  static constexpr std::array<int32_t, 2> kLineCost{800, 950};

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  // Line 0 costs 800, line 1 950.
  void UseRampage(int32_t id);
  // The line's button: price[id] on top of the line's own cost, both charged only when the
  // rampage starts.
  void RampageButtonLine(int32_t id);
  // The rewarded rampage: no charge.
  void AdsRampage(int32_t id) { RunRampage(id); }
  void StopRampage(int32_t id);
  // +0.5 seconds, stored.
  void Upgrade();

  bool isActive(int32_t id) const { return id == 0 ? _isActive1 : _isActive2; }

  engine::Text* timerRampageDisplayText = nullptr;
  std::array<engine::Text*, 2> multiplierDisplayText{};
  std::vector<meta::WarriorsCoreUpgrade*> _warriorsLine;
  std::array<int32_t, 2> price{};
  float timerRampage = 10;
  std::vector<float> _cycle;
  std::array<engine::Image*, 2> progress{};
  std::array<engine::GameObject*, 2> _activeUITimer{};
  std::array<int32_t, 2> _multiplier{};
  std::array<float, 2> _timer{};
  bool _isActive1 = false;
  bool _isActive2 = false;
  GameWallet* _wallet = nullptr;
  Master::AudioManager* _audioManager = nullptr;

 private:
  void RunRampage(int32_t id);
  void SetActive(int32_t id, bool value);
  void ShowTimer();
};

}  // namespace battle
