/*
 * Links the slot buttons, the two popups and the towers. ActivateTowerButtonsWrapper remembers the
 * chosen slot in towerId, and ActivateTower and DeleteTower then act on that slot, so the
 * selection has to come first.
 */
#include "battle/TowerWrapper.h"

#include "battle/BattleState.h"
#include "battle/ButtonInfo.h"
#include "battle/GameWallet.h"
#include "battle/PopupCloser.h"
#include "battle/Tower.h"
#include "platform/engine/GameObject.h"

namespace battle {

void TowerWrapper::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
}

void TowerWrapper::ClosePopups() {
  for (engine::GameObject* popup : _mainTowerButtonsWrapper) {
    if (popup != nullptr) popup->SetActive(false);
  }
  isActive = false;
}

void TowerWrapper::ActivateTowerButtonsWrapper(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(towersBusy.size())) return;
  towerId = id;
  ClosePopups();
  // The busy value is the popup's index: 0 opens the build popup, 1 the demolish popup, so it must
  // stay 0 or 1.
  engine::GameObject* popup = _mainTowerButtonsWrapper[static_cast<size_t>(towersBusy[static_cast<size_t>(id)])];
  if (popup == nullptr) return;
  if (static_cast<size_t>(id) < _buttons.size() && _buttons[static_cast<size_t>(id)] != nullptr) {
    popup->transform()->position(_buttons[static_cast<size_t>(id)]->transform()->position() +
                                 engine::Vector3{0, 45, 0});
  }
  popup->SetActive(true);
  StartCoroutine(MarkActive());
}

engine::Routine TowerWrapper::MarkActive() {
  // For 0.15 seconds after opening, Update ignores outside touches, so the press that opened the
  // popup does not close it at once.
  co_await engine::WaitForSeconds{0.15f};
  isActive = true;
}

void TowerWrapper::Update() {
  if (isActive && BattleState::Get().isTutorial && TouchOutsideInterface()) ClosePopups();
}

void TowerWrapper::ActivateTower(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= _towerButtonInfo.size() || _wallet == nullptr) return;
  // The same id selects the price here and the object shown in Tower.
  const int32_t price = _towerButtonInfo[static_cast<size_t>(id)]->price;
  if (_wallet->GetMoney() < price) return;
  towers[static_cast<size_t>(towerId)]->ActivateTower(id);
  ClosePopups();
  // Makes the next press on this slot open the demolish popup.
  towersBusy[static_cast<size_t>(towerId)] = 1;
  _wallet->SetMoney(static_cast<float>(-price));
}

void TowerWrapper::DeleteTower() {
  towers[static_cast<size_t>(towerId)]->DeleteTower();
  towersBusy[static_cast<size_t>(towerId)] = 0;
  ClosePopups();
}

}  // namespace battle
