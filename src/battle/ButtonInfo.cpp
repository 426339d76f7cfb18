/*
 * Keeps a button's price label and cover in step with the wallet by running CheckStatus at start
 * and on each money change. A spell with a charge shows as free before the price is considered.
 */
#include "battle/ButtonInfo.h"

#include <string>

#include "battle/GameWallet.h"
#include "battle/spellButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace battle {

void ButtonInfo::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  if (_spellButton == nullptr) _spellButton = GetComponent<spellButton>();
  if (_priceDisplayText != nullptr) _priceDisplayText->text(std::to_string(price));
  CheckStatus();
  if (_wallet != nullptr) {
    // The listener captures this, so OnDestroy must remove it; without a wallet there is no event
    // to leave.
    _moneyEvent = _wallet->MoneyChange;
    _moneyListener = _moneyEvent->AddListener([this](float) { CheckStatus(); });
  }
}

void ButtonInfo::OnDestroy() {
  if (_moneyEvent) _moneyEvent->RemoveListener(_moneyListener);
}

void ButtonInfo::CheckStatus() {
  if (_spellButton != nullptr && _spellButton->CheckQty() > 0) {
    if (_priceDisplayText != nullptr) _priceDisplayText->text("Free");
    return;
  }
  // Money equal to the price is enough, and without a wallet the cover is switched off.
  const bool cannotPay = _wallet != nullptr && _wallet->GetMoney() < price;
  if (_blockImage != nullptr) _blockImage->SetActive(cannotPay);
  if (_priceDisplayText != nullptr) _priceDisplayText->text(std::to_string(price));
}

void ButtonInfo::AdsButtonChecker(bool value) {
  if (_blockImage == nullptr) return;
  if (auto* button = _blockImage->GetComponent<engine::Button>()) button->interactable(value);
}

}  // namespace battle
