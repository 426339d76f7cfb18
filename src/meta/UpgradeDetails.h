// A timed research upgrade: each level of its global bonus (on ActiveElemeny) is bought with
// money and arrives after TimeResearch[Level] seconds, which gems or a rewarded cut shorten.
// The running timer survives restarts through "timer" + Id and the session clock.
// Levels stay within the tables (0 to size - 1): the top level cannot be researched again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
}

namespace meta {

class WindowsUI;

class UpgradeDetails : public engine::MonoBehaviour {
 public:
  // The rewarded cut: five hours.
  static constexpr float kAdsCutSeconds = 18000;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  // Restores the level and a running research (after the bonus components have read their
  // stored values, so a research finished while away raises them on top).
  void Start() override;
  void Update() override;

  // The money charge of the next level: 250 x Level + 250.
  int32_t GetCurrentPrice() const { return 250 * Level + 250; }
  // Starts the next level's research when the money suffices (and the top is not reached).
  void Upgrade();
  void UseUpgrade();
  void AdsUpgradeProcess();
  void GemUpgradeProcess();
  void UpdateLevel();
  void UpdateText();
  void SaveTimer();

  // The highest level the tables hold.
  int32_t TopLevel() const { return static_cast<int32_t>(TimeResearch.size()) - 1; }
  bool IsResearching() const { return _isprocess > 0; }

  int32_t Id = 0;
  std::vector<float> TimeResearch;
  std::vector<int32_t> Price;
  std::vector<int32_t> gemPrice;
  int32_t Level = 0;
  std::array<engine::GameObject*, 2> activeObjects{};
  engine::Text* priceDisplayText = nullptr;
  engine::Text* gemPriceDisplayText = nullptr;
  engine::Text* LevelDisplayText = nullptr;
  engine::Text* timerDisplayText = nullptr;
  engine::Image* researchProgressDisplay = nullptr;
  engine::GameObject* ActiveElemeny = nullptr;
  battle::SoundCue _clickAudios{"click"};
  WindowsUI* _windowsUI = nullptr;
  battle::GameWallet* _wallet = nullptr;
  float timer = 0;
  float tempTimer = 0;
  int32_t _isprocess = 0;

 private:
  std::string Key(const char* name) const { return name + std::to_string(Id); }
  // Keeps Level within the tables, in memory and stored.
  void ClampLevel();
  void ShowPanel();
  void FinishResearch();
  float TimeOf(int32_t level) const;
};

}  // namespace meta
