// The persistent store controller: connects with every product of the shop table (after the
// online-services core has started), serves the general product list its prices and purchases,
// and credits a completed purchase once per transaction: the three store packs as the battle
// shop grants them, other rows by kind (1: `propCount` gems, 2: `propCount` money).
#pragma once

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/store/IStoreListener.h"

namespace store {
class MainThreadQueue;
}

namespace payments {

class PurchaseController : public engine::MonoBehaviour, public store::IStoreListener {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  // The live controller, or nullptr.
  static PurchaseController* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitializePurchasing();
  static bool IsInitialized();
  // The localised price text; empty while not connected or for an unknown id.
  std::string GetPrice(const std::string& product);
  // Starts connecting when not connected (and returns before the connection exists).
  store::Product* GetProductInfo(const std::string& id);
  void BuyProduct(const std::string& productId);
  void RestorePurchases();

  void OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) override;
  void OnInitializeFailed(store::InitializationFailureReason reason) override;
  void OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) override;
  store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) override;

  bool m_PurchaseInProgress = false;

 private:
  void ConnectWithShopTable();

  // Where the rest of the set-up runs once the services core has started.
  store::MainThreadQueue* _vantorContext = nullptr;
};

}  // namespace payments
