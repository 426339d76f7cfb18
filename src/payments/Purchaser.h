// The battle scene's store shop: the three store packs with their store prices, credited into
// the wallet when a purchase completes. Each transaction is credited once, however often the
// store delivers it.
#pragma once

#include <array>
#include <string>

#include "payments/StorePack.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/store/IStoreListener.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
}
namespace meta {
class GameUI;
}

namespace CompleteProject {

class Purchaser : public engine::MonoBehaviour, public store::IStoreListener {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void OnDestroy() override;

  void Buy_Gem() { BuyProductID(std::string(sm_gems_099)); }
  void Buy_Coin() { BuyProductID(std::string(sm_coin_099)); }
  void Buy_GemCoin() { BuyProductID(std::string(sm_gemscoin_099)); }
  void BuyProductID(const std::string& productId);
  void RestorePurchases();
  static bool IsInitialized();
  // The store's localised price text; empty while not connected or for an unknown id.
  std::string GetPrice(const std::string& productId);
  // The price as a decimal number in text form.
  std::string GetPriceAnalythics(const std::string& productId);
  // The ISO currency code.
  std::string GetCurrency(const std::string& productId);

  void OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) override;
  void OnInitializeFailed(store::InitializationFailureReason reason) override;
  void OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) override;
  store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) override;

  std::array<std::string, 3> _priceProductString{};
  std::array<engine::Text*, 3> _priceProductText{};
  battle::GameWallet* _wallet = nullptr;
  meta::GameUI* _gameUI = nullptr;
  engine::GameObject* loadingWindow = nullptr;

 private:
  void InitializePurchasing();
  // The three prices into the labels; the loading window goes.
  void ShowPrices();
  store::Product* Find(const std::string& productId);
};

}  // namespace CompleteProject
