// The loading screen's price fetcher: connects with the three store packs only to read their
// store prices and keep them under "_priceProductText0" .. "_priceProductText2". Sells nothing.
#pragma once

#include <array>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/store/IStoreListener.h"

namespace CompleteProject {

class LoadPurchase : public engine::MonoBehaviour, public store::IStoreListener {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void OnDestroy() override;

  static bool IsInitialized();
  std::string GetPrice(const std::string& productId);

  void OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) override;
  void OnInitializeFailed(store::InitializationFailureReason reason) override;
  void OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) override;
  store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) override;

  std::array<std::string, 3> _priceProductText{};
};

}  // namespace CompleteProject
