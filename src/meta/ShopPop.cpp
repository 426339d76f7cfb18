/*
 * Runs the shop's two panes, of which opening one hides the other, and trades gems for money at
 * the fixed rates in kOffers.
 */
#include "meta/ShopPop.h"

#include "battle/GameWallet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace meta {

void ShopPop::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
}

void ShopPop::OpenGem() {
  if (Gem != nullptr) Gem->SetActive(true);
  if (Coin != nullptr) Coin->SetActive(false);
}

void ShopPop::OpenCoin() {
  if (Gem != nullptr) Gem->SetActive(false);
  if (Coin != nullptr) Coin->SetActive(true);
}

bool ShopPop::Exchange(int32_t index) {
  // Looked up again here so that a trade also works before Start has run.
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (_wallet == nullptr || index < 0 || static_cast<size_t>(index) >= kOffers.size()) return false;
  const Offer& offer = kOffers[static_cast<size_t>(index)];
  // All refusals come before the first wallet change, so a failed trade costs nothing. Offer 1
  // needs 100 gems: with 99 it stops here, with 100 it takes them and adds 1000 money.
  if (_wallet->GetGems() < offer.gems) return false;
  _wallet->SetGems(-offer.gems);
  _wallet->SetMoney(static_cast<float>(offer.money));
  return true;
}

}  // namespace meta
