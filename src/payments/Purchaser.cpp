/*
 * Connects the three store packs to the platform store and credits completed purchases to the
 * battle wallet. Start either opens a connection or takes over the one left by an earlier
 * instance, and the store then answers through the listener methods. The controller, the
 * connecting flag and the credited transactions sit in one StoreConnection in the system state,
 * shared by all instances of the class. Prices and purchases need the controller, which
 * OnInitialized puts there.
 */
#include "payments/Purchaser.h"

#include "battle/GameWallet.h"
#include "meta/GameUI.h"
#include "payments/StoreConnection.h"
#include "payments/StoreHub.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "platform/store/ConfigurationBuilder.h"

namespace CompleteProject {
namespace {

using engine::Debug;

// The owner type selects the slot, so a second Purchaser gets this same connection while another
// component class gets a separate one.
payments::StoreConnection& connection() { return payments::Connection<Purchaser>(); }

}  // namespace

bool Purchaser::IsInitialized() { return connection().IsInitialized(); }

void Purchaser::Start() {
  payments::StoreConnection& c = connection();
  if (c.m_StoreController == nullptr) {
    InitializePurchasing();
  } else {
    // A later copy of the scene: the connection is kept, its answers now come here.
    c.m_StoreController->listener(this);
    // No new initialisation runs on this path, so OnInitialized will not fill the new scene's
    // labels or hide its loading window.
    ShowPrices();
  }
}

void Purchaser::OnDestroy() {
  // Service() would create the hub on demand, so the check keeps a teardown from building a store
  // just to detach from it.
  if (Master::SystemState::Has<payments::StoreHub>()) payments::StoreHub::Service().Detach(this);
}

void Purchaser::InitializePurchasing() {
  payments::StoreConnection& c = connection();
  // The price getters can call this repeatedly before the store has answered; the connecting flag
  // stops them from starting twice. Both failure callbacks clear it, so a later call can try
  // again.
  if (c.IsInitialized() || c.connecting) return;
  store::StoreService& service = payments::StoreHub::Service();
  auto builder = store::ConfigurationBuilder::Instance(service.StandardModule());
  for (const StorePack& pack : kStorePacks) builder.AddProduct(std::string(pack.id), store::ProductType::Consumable);
  // Set before the call: an answer arriving inside Initialize must be the last to write the flag,
  // or it would stay true and block further starts.
  c.connecting = true;
  service.Initialize(this, builder);
}

store::Product* Purchaser::Find(const std::string& productId) {
  store::IStoreController* controller = connection().m_StoreController;
  return controller != nullptr ? controller->products().WithID(productId) : nullptr;
}

// Only starts the purchase. The wallet is credited later, in ProcessPurchase.
void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Debug::Log("BuyProductID FAIL. Not initialized.");
    return;
  }
  store::Product* product = Find(productId);
  if (product == nullptr || !product->availableToPurchase) {
    Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
  connection().m_StoreController->InitiatePurchase(product);
}

void Purchaser::RestorePurchases() { payments::RestoreWith(connection()); }

std::string Purchaser::GetPrice(const std::string& productId) {
  const store::Product* product = Find(productId);
  return product != nullptr ? product->metadata.localizedPriceString : std::string();
}

// Without a controller this starts a connection and looks the product up at once, so the result is
// empty until the store has answered; a later call gets the price.
std::string Purchaser::GetPriceAnalythics(const std::string& productId) {
  if (connection().m_StoreController == nullptr) InitializePurchasing();
  const store::Product* product = Find(productId);
  return product != nullptr ? product->metadata.localizedPrice : std::string();
}

std::string Purchaser::GetCurrency(const std::string& productId) {
  if (connection().m_StoreController == nullptr) InitializePurchasing();
  const store::Product* product = Find(productId);
  return product != nullptr ? product->metadata.isoCurrencyCode : std::string();
}

void Purchaser::OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) {
  Debug::Log("OnInitialized: PASS");
  payments::StoreConnection& c = connection();
  c.connecting = false;
  c.m_StoreController = controller;
  c.m_StoreExtensionProvider = extensions;
  ShowPrices();
}

// The string and label arrays run parallel to kStorePacks: slot 0 is the gem pack, 1 the coin
// pack, 2 the set. They are sized 3, so a fourth pack needs them enlarged too. A label left null
// is skipped.
void Purchaser::ShowPrices() {
  for (size_t i = 0; i < kStorePacks.size(); ++i) {
    _priceProductString[i] = GetPrice(std::string(kStorePacks[i].id));
    if (_priceProductText[i] != nullptr) _priceProductText[i]->text(_priceProductString[i]);
  }
  if (loadingWindow != nullptr) loadingWindow->SetActive(false);
}

void Purchaser::OnInitializeFailed(store::InitializationFailureReason reason) {
  connection().connecting = false;
  Debug::Log("OnInitializeFailed InitializationFailureReason:" + std::string(store::ToString(reason)));
}

void Purchaser::OnInitializeFailed(store::InitializationFailureReason /*reason*/, const std::string& /*message*/) {
  connection().connecting = false;
  Debug::Log("zbr iap 初始化失败");
}

store::PurchaseProcessingResult Purchaser::ProcessPurchase(const store::PurchaseEventArgs& args) {
  store::Product* product = args.purchasedProduct;
  const std::string id = product != nullptr ? product->definition.id : std::string();
  const StorePack* pack = FindStorePack(id);
  if (pack == nullptr) {
    Debug::Log("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    return store::PurchaseProcessingResult::Complete;
  }
  // The wallet is looked for before FirstDelivery records the transaction. In the other order, a
  // purchase answered with Pending would count as already credited when it is delivered again.
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (_wallet == nullptr) {
    // Kept open: the store hands it to the next listener of this connection.
    Debug::LogError("ProcessPurchase: no wallet to credit. Product: '" + id + "'");
    return store::PurchaseProcessingResult::Pending;
  }
  // A product without a transaction id counts as a first delivery each time, because there is
  // nothing to remember it by.
  if (!connection().FirstDelivery(*product)) {
    Debug::LogWarning("ProcessPurchase: already credited. Transaction: '" + product->transactionID + "'");
    return store::PurchaseProcessingResult::Complete;
  }
  Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
  // The pack's own amounts are passed: the set gives SetGems(50) and SetMoney(20000), while the
  // gem pack has money 0 and leaves SetMoney out.
  if (pack->gems != 0) _wallet->SetGems(pack->gems);
  if (pack->money != 0) _wallet->SetMoney(pack->money);
  const payments::PurchaseHooks& hooks = payments::PurchaseHooks::Get();
  if (hooks.iap) {
    hooks.iap(id, product->metadata.isoCurrencyCode, product->metadata.localizedPrice,
              std::string(pack->analyticsType));
  }
  if (_gameUI != nullptr) _gameUI->UpdateCurrencyText();
  return store::PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) {
  const std::string id = product != nullptr ? product->definition.storeSpecificId : std::string();
  Debug::Log("OnPurchaseFailed: FAIL. Product: '" + id +
             "', PurchaseFailureReason: " + std::string(store::ToString(reason)));
}

}  // namespace CompleteProject
