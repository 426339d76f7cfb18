// The four tower slots: the build and demolish popups and the purchase of a tower kind.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace battle {

class ButtonInfo;
class GameWallet;
class Tower;

class TowerWrapper : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  void ActivateTowerButtonsWrapper(int32_t id);
  // Buys kind `id` for the selected slot when the money covers its price.
  void ActivateTower(int32_t id);
  // Demolishes the selected slot's tower; nothing is refunded.
  void DeleteTower();
  void ClosePopups();

  int32_t towerId = 0;
  std::array<int32_t, 4> towersBusy{};
  std::vector<engine::GameObject*> _buttons;
  std::array<engine::GameObject*, 2> _mainTowerButtonsWrapper{};
  std::vector<Tower*> towers;
  std::vector<ButtonInfo*> _towerButtonInfo;
  bool isActive = false;
  GameWallet* _wallet = nullptr;

 private:
  engine::Routine MarkActive();
};

}  // namespace battle
