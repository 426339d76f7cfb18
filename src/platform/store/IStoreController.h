// One connection to the store, handed to its listener's OnInitialized. It lives as long as
// the StoreService, so a pointer kept in a static field stays valid across scene loads.
#pragma once

#include <functional>
#include <string>

#include "platform/store/Product.h"

namespace store {

class IStoreListener;

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual ProductCollection& products() = 0;
  // Asks the store to sell the product; the answer comes as ProcessPurchase or
  // OnPurchaseFailed on a later Pump.
  virtual void InitiatePurchase(Product* product) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Completes a purchase the listener left Pending.
  virtual void ConfirmPendingPurchase(Product* product) = 0;
  // Where answers go from now on (nullptr: answers wait; purchases stay open).
  virtual void listener(IStoreListener* value) = 0;
  virtual IStoreListener* listener() const = 0;
};

// Store-specific extras.
class IAppleExtensions {
 public:
  virtual ~IAppleExtensions() = default;
  // The answer (true when the request went through) arrives on a later Pump; restored
  // non-consumables arrive as purchases.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  template <class T>
  T* GetExtension();
  virtual IAppleExtensions* apple() = 0;
};

template <>
inline IAppleExtensions* IExtensionProvider::GetExtension<IAppleExtensions>() {
  return apple();
}

}  // namespace store
