// One component's own connection to the store: the controller and extension provider the store
// handed it, whether a start is under way, and the transactions already credited. Each
// component class keeps one in the system state, so it outlives the component's scene.
#pragma once

#include <set>
#include <string>

#include "core/base/SystemState.h"
#include "platform/store/IStoreController.h"
#include "platform/store/Product.h"

namespace payments {

struct StoreConnection {
  store::IStoreController* m_StoreController = nullptr;
  store::IExtensionProvider* m_StoreExtensionProvider = nullptr;
  bool connecting = false;
  std::set<std::string> creditedTransactions;

  bool IsInitialized() const { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }
  // False when this transaction was delivered before (a store calling back twice).
  bool FirstDelivery(const store::Product& product) {
    return product.transactionID.empty() || creditedTransactions.insert(product.transactionID).second;
  }
};

template <class Owner>
struct ConnectionOf : StoreConnection {};

template <class Owner>
StoreConnection& Connection() {
  return Master::SystemState::Of<ConnectionOf<Owner>>();
}

// "RestorePurchases FAIL. Not supported on this platform. Current = " and the like need the name.
std::string PlatformName();
// Restore on the Apple players; the not-supported line elsewhere.
void RestoreWith(const StoreConnection& connection);

}  // namespace payments
