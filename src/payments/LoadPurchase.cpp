/*
 * Runs a store connection whose state lives in a StoreConnection obtained from
 * payments::Connection, not in the component. Start registers the packs and begins initialization
 * with this object as the listener. The answer arrives in OnInitialized, which keeps the
 * controller and reads the prices through it, or in OnInitializeFailed, which clears the
 * connecting flag so that a later Start can try again.
 */
#include "payments/LoadPurchase.h"

#include "payments/StoreConnection.h"
#include "payments/StoreHub.h"
#include "payments/StorePack.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/store/ConfigurationBuilder.h"

namespace CompleteProject {
namespace {

using engine::Debug;

payments::StoreConnection& connection() { return payments::Connection<LoadPurchase>(); }

}  // namespace

bool LoadPurchase::IsInitialized() { return connection().IsInitialized(); }

void LoadPurchase::Start() {
  payments::StoreConnection& c = connection();
  // Nothing is started while a controller is held, the connection reports itself initialized, or
  // an earlier attempt is still waiting for its answer.
  if (c.m_StoreController != nullptr || c.IsInitialized() || c.connecting) return;
  store::StoreService& service = payments::StoreHub::Service();
  auto builder = store::ConfigurationBuilder::Instance(service.StandardModule());
  for (const StorePack& pack : kStorePacks) builder.AddProduct(std::string(pack.id), store::ProductType::Consumable);
  // Set before Initialize because the callbacks clear it: if one ran inside the call, setting the
  // flag afterwards would leave it true and block later attempts.
  c.connecting = true;
  service.Initialize(this, builder);
}

void LoadPurchase::OnDestroy() {
  // Without a StoreHub there is nothing to detach from, so the service is not asked for.
  if (Master::SystemState::Has<payments::StoreHub>()) payments::StoreHub::Service().Detach(this);
}

std::string LoadPurchase::GetPrice(const std::string& productId) {
  store::IStoreController* controller = connection().m_StoreController;
  // The caller gets an empty string both when no controller is held yet and when the lookup finds
  // no product.
  const store::Product* product = controller != nullptr ? controller->products().WithID(productId) : nullptr;
  return product != nullptr ? product->metadata.localizedPriceString : std::string();
}

void LoadPurchase::OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) {
  Debug::Log("OnInitialized: PASS");
  payments::StoreConnection& c = connection();
  c.connecting = false;
  // Must be stored before the loop below: GetPrice reads the controller from the connection and
  // would return empty prices without it.
  c.m_StoreController = controller;
  c.m_StoreExtensionProvider = extensions;
  for (size_t i = 0; i < kStorePacks.size(); ++i) {
    // The array has three slots, so kStorePacks must not grow beyond three packs unless the array
    // grows too.
    _priceProductText[i] = GetPrice(std::string(kStorePacks[i].id));
    engine::PlayerPrefs::SetString("_priceProductText" + std::to_string(i), _priceProductText[i]);
  }
}

void LoadPurchase::OnInitializeFailed(store::InitializationFailureReason reason) {
  connection().connecting = false;
  Debug::Log("OnInitializeFailed InitializationFailureReason:" + std::string(store::ToString(reason)));
}

void LoadPurchase::OnInitializeFailed(store::InitializationFailureReason /*reason*/, const std::string& /*message*/) {
  connection().connecting = false;
  Debug::Log("zbr iap 初始化失败");
}

store::PurchaseProcessingResult LoadPurchase::ProcessPurchase(const store::PurchaseEventArgs& /*args*/) {
  return store::PurchaseProcessingResult::Complete;
}

void LoadPurchase::OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) {
  // The product may be null; the message then shows an empty id.
  const std::string id = product != nullptr ? product->definition.storeSpecificId : std::string();
  Debug::Log("OnPurchaseFailed: FAIL. Product: '" + id +
             "', PurchaseFailureReason: " + std::string(store::ToString(reason)));
}

}  // namespace CompleteProject
