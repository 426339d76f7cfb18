// The add-unit popup of the two warrior lines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace meta {
class WarriorsCoreUpgrade;
}

namespace battle {

class GameWallet;

class AddWarriors : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  void ActivateWarriorButtonsWrapper(int32_t id);
  // One unit added on the line (from its upgrade); at most 5 per scene.
  void AddUnit(int32_t lineID);
  void DiactivateUI();
  // The rewarded add-warrior button: its body is empty.
  void AdsAddWarrior() {}

  int32_t _lineId = 0;
  std::vector<engine::GameObject*> _buttons;
  engine::GameObject* _mainWarriorButtonsWrapper = nullptr;
  std::vector<meta::WarriorsCoreUpgrade*> warriors;
  engine::Button* adsButton = nullptr;
  std::array<int32_t, 2> lineCounter{};
  bool isActive = false;
  GameWallet* _wallet = nullptr;

 private:
  engine::Routine MarkActive();
  void RefreshAdsButton();
};

}  // namespace battle
