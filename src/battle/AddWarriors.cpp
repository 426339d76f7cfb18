/*
 * Opens one popup shared by both warrior lines, moves it to the chosen line's button and counts
 * the units added per line. The line chosen on opening stays in _lineId, and the ads button
 * follows that line's count.
 */
#include "battle/AddWarriors.h"

#include "battle/BattleState.h"
#include "battle/GameWallet.h"
#include "battle/PopupCloser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace battle {

void AddWarriors::Start() { _wallet = engine::FindObjectOfType<GameWallet>(); }

void AddWarriors::ActivateWarriorButtonsWrapper(int32_t id) {
  _lineId = id;
  DiactivateUI();
  if (_mainWarriorButtonsWrapper == nullptr) return;
  if (static_cast<size_t>(id) < _buttons.size() && _buttons[static_cast<size_t>(id)] != nullptr) {
    _mainWarriorButtonsWrapper->transform()->position(_buttons[static_cast<size_t>(id)]->transform()->position());
  }
  _mainWarriorButtonsWrapper->SetActive(true);
  RefreshAdsButton();
  // Update may close the popup only after 0.15 seconds, so the touch that opened it is not taken
  // for one outside.
  StartCoroutine(MarkActive());
}

engine::Routine AddWarriors::MarkActive() {
  co_await engine::WaitForSeconds{0.15f};
  isActive = true;
}

void AddWarriors::Update() {
  if (isActive && BattleState::Get().isTutorial && TouchOutsideInterface()) DiactivateUI();
}

void AddWarriors::AddUnit(int32_t lineID) {
  if (lineID < 0 || lineID > 1) return;
  // The count goes from 4 to 5 and then stays; a sixth call changes nothing.
  if (lineCounter[static_cast<size_t>(lineID)] < 5) {
    lineCounter[static_cast<size_t>(lineID)] += 1;
    RefreshAdsButton();
  }
}

void AddWarriors::RefreshAdsButton() {
  if (adsButton != nullptr) adsButton->interactable(lineCounter[static_cast<size_t>(_lineId)] < 5);
}

void AddWarriors::DiactivateUI() {
  if (_mainWarriorButtonsWrapper != nullptr) _mainWarriorButtonsWrapper->SetActive(false);
  isActive = false;
}

}  // namespace battle
