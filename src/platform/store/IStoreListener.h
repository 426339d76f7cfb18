// What a connection's owner answers. Every call arrives on the main thread, inside
// StoreService::Pump.
#pragma once

#include <string>

#include "platform/store/Product.h"
#include "platform/store/Reasons.h"

namespace store {

class IStoreController;
class IExtensionProvider;

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
  // The store calls the form with a message when it has one; by default it forwards here.
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    (void)message;
    OnInitializeFailed(reason);
  }
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  // `product` is nullptr when the id was not among the connection's products.
  virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
};

}  // namespace store
