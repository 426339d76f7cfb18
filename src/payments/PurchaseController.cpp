/*
 * Connects the game to the store, starts purchases and credits what was bought. Start begins the
 * connection: the store services come up first, then ConnectWithShopTable runs from the main
 * thread queue, and the store answers through OnInitialized or OnInitializeFailed. The state of
 * the connection is shared through StoreConnection, not held in the component. BuyProduct only
 * starts a purchase; the goods are granted in ProcessPurchase.
 */
#include "payments/PurchaseController.h"

#include "battle/GameWallet.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "meta/GameUI.h"
#include "payments/GameConfig.h"
#include "payments/GeneralProductList.h"
#include "payments/StoreConnection.h"
#include "payments/StoreHub.h"
#include "payments/StorePack.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/store/ConfigurationBuilder.h"

namespace payments {
namespace {

using engine::Debug;

struct ControllerInstance {
  PurchaseController* instance = nullptr;
};

// Looked up by class and not through a component, so the callbacks below can reach it without a
// live controller.
StoreConnection& connection() { return Connection<PurchaseController>(); }

// What a row grants when it is none of the store packs.
enum class RowKind : int32_t { Gems = 1, Money = 2 };

}  // namespace

PurchaseController* PurchaseController::Instance() { return Master::SystemState::Of<ControllerInstance>().instance; }

bool PurchaseController::IsInitialized() { return connection().IsInitialized(); }

void PurchaseController::Awake() {
  Master::SystemState::Of<ControllerInstance>().instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  _vantorContext = &StoreHub::Service().mainThread();
}

void PurchaseController::Start() {
  // A store controller already held by the connection is used as it is, without connecting again.
  if (connection().m_StoreController == nullptr) InitializePurchasing();
}

void PurchaseController::OnDestroy() {
  ControllerInstance& slot = Master::SystemState::Of<ControllerInstance>();
  // A newer controller may have taken the slot in its own Awake, and its entry must stay.
  if (slot.instance == this) slot.instance = nullptr;
  if (Master::SystemState::Has<StoreHub>()) StoreHub::Service().Detach(this);
}

void PurchaseController::InitializePurchasing() {
  Debug::Log("zbr 进入ipa 初始化");
  StoreConnection& c = connection();
  // A repeated call does nothing while an attempt runs or once it has succeeded. The paths that
  // end an attempt in this class clear connecting; a new one must do so too, or later calls would
  // stop here.
  if (c.IsInitialized() || c.connecting) return;
  c.connecting = true;
  // Falls back to the hub's queue when this is called before Awake has stored it.
  store::MainThreadQueue* context = _vantorContext != nullptr ? _vantorContext : &StoreHub::Service().mainThread();
  // Captures the queue and not this, since the component may be destroyed before the services
  // answer. The controller is looked up again when the posted step runs.
  StoreHub::Service().services().InitializeAsync([context](const store::ServicesResult& result) {
    if (!result.ok) {
      connection().connecting = false;
      Debug::LogError("zbr iap services core failed to initialise: " + result.message);
      return;
    }
    Debug::Log("zbr iap services core initialised");
    context->Post([] {
      if (PurchaseController* controller = Instance()) {
        controller->ConnectWithShopTable();
      } else {
        // No controller is left to go on, so the flag is released for the next one to try.
        connection().connecting = false;
      }
    });
  });
}

void PurchaseController::ConnectWithShopTable() {
  store::StoreService& service = StoreHub::Service();
  auto builder = store::ConfigurationBuilder::Instance(service.StandardModule());
  // ProcessPurchase searches this same table by IapProductId, so what is registered here can be
  // matched to its row on delivery.
  for (const Master::GeneralProductItemData& item : GameConfig::GeneralProductItemDatas()) {
    builder.AddProduct(item.IapProductId, store::ProductType::Consumable);
  }
  service.Initialize(this, builder);
}

// Gives an empty string while the store is not connected or when it does not know the product.
std::string PurchaseController::GetPrice(const std::string& product) {
  store::IStoreController* controller = connection().m_StoreController;
  const store::Product* found = controller != nullptr ? controller->products().WithID(product) : nullptr;
  return found != nullptr ? found->metadata.localizedPriceString : std::string();
}

store::Product* PurchaseController::GetProductInfo(const std::string& id) {
  Debug::Log(" zbr ces 获取id " + id);
  // Starts the connection but does not wait for it. A caller that gets null can ask again after
  // OnInitialized.
  if (!IsInitialized()) InitializePurchasing();
  store::IStoreController* controller = connection().m_StoreController;
  return controller != nullptr ? controller->products().WithID(id) : nullptr;
}

void PurchaseController::BuyProduct(const std::string& productId) {
  // The code below uses m_StoreController with no null check of its own and relies on this return.
  if (!IsInitialized()) {
    Debug::Log("BuyProductID FAIL. Not initialized. 初始化失败");
    return;
  }
  store::Product* product = connection().m_StoreController->products().WithID(productId);
  if (product == nullptr || !product->availableToPurchase) {
    Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase :" +
               productId + " ");
    return;
  }
  Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
  connection().m_StoreController->InitiatePurchase(product);
}

void PurchaseController::RestorePurchases() { RestoreWith(connection()); }

void PurchaseController::OnInitialized(store::IStoreController* controller, store::IExtensionProvider* extensions) {
  Debug::Log("zbr iap OnInitialized: PASS 内购初始化");
  StoreConnection& c = connection();
  c.connecting = false;
  // Stored before the product list is refreshed, so that GetPrice already has a controller to ask
  // when the list is updated.
  c.m_StoreController = controller;
  c.m_StoreExtensionProvider = extensions;
  if (GeneralProductList* list = GeneralProductList::Instance()) list->UpdataList();
}

void PurchaseController::OnInitializeFailed(store::InitializationFailureReason reason) {
  // Lets a later InitializePurchasing try again; the overload with a message does the same.
  connection().connecting = false;
  Debug::Log("zbr iap OnInitializeFailed InitializationFailureReason:" + std::string(store::ToString(reason)));
}

void PurchaseController::OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) {
  connection().connecting = false;
  Debug::Log("zbr iap Initialization failed: " + std::string(store::ToString(reason)) + " - " + message);
}

// Complete tells the store the purchase is finished, and Pending keeps it open for another
// delivery. The wallet is looked for before FirstDelivery is asked, so a purchase held back for
// want of a wallet has not yet counted as delivered and can be credited when it returns.
store::PurchaseProcessingResult PurchaseController::ProcessPurchase(const store::PurchaseEventArgs& args) {
  store::Product* product = args.purchasedProduct;
  const std::string id = product != nullptr ? product->definition.id : std::string();
  Debug::Log("IAP ProcessPurchase:" + id);
  const Master::GeneralProductItemData* row = nullptr;
  for (const Master::GeneralProductItemData& item : GameConfig::GeneralProductItemDatas()) {
    if (item.IapProductId == id) {
      row = &item;
      break;
    }
  }
  if (row == nullptr) return store::PurchaseProcessingResult::Complete;
  auto* wallet = engine::FindObjectOfType<battle::GameWallet>();
  if (wallet == nullptr) {
    // Kept open: the store hands it to the next listener of this connection.
    Debug::LogError("IAP ProcessPurchase: no wallet to credit " + id);
    return store::PurchaseProcessingResult::Pending;
  }
  // The store may deliver a purchase more than once. A repeat is answered with Complete, so it is
  // closed without a second credit.
  if (!connection().FirstDelivery(*product)) {
    Debug::LogWarning("IAP ProcessPurchase: already credited " + product->transactionID);
    return store::PurchaseProcessingResult::Complete;
  }
  // A store pack takes its amounts from the pack and not from the row, and may grant both
  // currencies. A zero amount is skipped, so a pack with gems only makes no money call.
  if (const CompleteProject::StorePack* pack = CompleteProject::FindStorePack(id)) {
    if (pack->gems != 0) wallet->SetGems(pack->gems);
    if (pack->money != 0) wallet->SetMoney(pack->money);
  } else {
    // For other products the shop item's type picks the currency and the row gives the amount:
    // type 1 with propCount 100 passes 100 to SetGems, type 2 passes it to SetMoney. Another type
    // credits nothing.
    const int32_t kind = Master::Util::ShopItemCfg().at(row->ProductId).itemType;
    if (kind == static_cast<int32_t>(RowKind::Gems)) wallet->SetGems(row->propCount);
    if (kind == static_cast<int32_t>(RowKind::Money)) wallet->SetMoney(static_cast<float>(row->propCount));
  }
  // Runs after the wallet calls so the text is refreshed from the new amounts. The credit stands
  // even when no GameUI is found.
  if (auto* ui = engine::FindObjectOfType<meta::GameUI>()) ui->UpdateCurrencyText();
  return store::PurchaseProcessingResult::Complete;
}

// Only logs, as nothing is credited before ProcessPurchase and there is nothing to take back. The
// id written is the store's own, which can differ from the definition id logged on delivery.
void PurchaseController::OnPurchaseFailed(store::Product* product, store::PurchaseFailureReason reason) {
  const std::string id = product != nullptr ? product->definition.storeSpecificId : std::string();
  Debug::Log("zbr iap OnPurchaseFailed: FAIL. Product: '" + id +
             "', PurchaseFailureReason: " + std::string(store::ToString(reason)));
}

}  // namespace payments
