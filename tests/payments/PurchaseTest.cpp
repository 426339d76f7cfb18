// Store purchases: the battle shop's three packs, the loading screen's prices and the
// persistent controller over the shop table, against the in-process store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameWallet.h"
#include "payments/GeneralProductList.h"
#include "payments/LoadPurchase.h"
#include "payments/PurchaseController.h"
#include "payments/Purchaser.h"
#include "payments/StoreConnection.h"
#include "payments/StoreHub.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "support/RuntimeFixture.h"

namespace {

using CompleteProject::Purchaser;
using store::PurchaseFailureReason;

class PurchaseTest : public bktest::RuntimeFixture {
 protected:
  void SetUp() override {
    wallet = engine::GameObject::Create("Wallet")->AddComponent<battle::GameWallet>();
    payments::PurchaseHooks::Get().iap = [this](const std::string& id, const std::string& currency,
                                                const std::string& price, const std::string& type) {
      iapEvents.push_back(id + " " + currency + " " + price + " " + type);
    };
    Step();  // the wallet's first-start grant happens here, before anything is measured
  }
  store::StoreService& service() { return payments::StoreHub::Service(); }
  Purchaser* MakePurchaser() {
    auto* purchaser = engine::GameObject::Create("Purchaser")->AddComponent<Purchaser>();
    purchaser->_wallet = wallet;
    return purchaser;
  }
  void Steps(int n = 3) {
    for (int i = 0; i < n; ++i) Step();
  }
  std::pair<int32_t, float> Balance() const { return {wallet->GetGems(), wallet->money()}; }

  engine::LogCapture log;
  battle::GameWallet* wallet = nullptr;
  std::vector<std::string> iapEvents;
};

TEST_F(PurchaseTest, EachStorePackIsCreditedExactlyOnce) {
  Purchaser* purchaser = MakePurchaser();
  Steps();
  ASSERT_TRUE(Purchaser::IsInitialized());
  EXPECT_EQ(purchaser->_priceProductString[2], "$0.99");
  struct Case {
    void (Purchaser::*buy)();
    const char* id;
    int32_t gems;
    float money;
    const char* type;
  };
  const Case cases[] = {{&Purchaser::Buy_Gem, "sm_gems_099", 100, 0, "buy_gem"},
                        {&Purchaser::Buy_Coin, "sm_coin_099", 0, 40000, "buy_gold"},
                        {&Purchaser::Buy_GemCoin, "sm_gemscoin_099", 50, 20000, "buy_smallSet"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto [gems, money] = Balance();
    iapEvents.clear();
    (purchaser->*c.buy)();
    Steps(10);
    EXPECT_EQ(wallet->GetGems(), gems + c.gems);
    EXPECT_FLOAT_EQ(wallet->money(), money + c.money);
    EXPECT_EQ(iapEvents, std::vector<std::string>{std::string(c.id) + " USD 0.99 " + c.type});
    EXPECT_EQ(log.Count(std::string("ProcessPurchase: PASS. Product: '") + c.id + "'"), 1u);
    ASSERT_FALSE(service().transactions().empty());
    EXPECT_EQ(service().transactions().back().state, store::Transaction::State::Complete);
  }
}

TEST_F(PurchaseTest, ATransactionDeliveredTwiceIsCreditedOnce) {
  Purchaser* purchaser = MakePurchaser();
  Steps();
  const auto [gems, money] = Balance();
  purchaser->Buy_GemCoin();
  Steps();
  ASSERT_EQ(wallet->GetGems(), gems + 50);
  store::Product* product = payments::Connection<Purchaser>().m_StoreController->products().WithID("sm_gemscoin_099");
  ASSERT_FALSE(product->transactionID.empty());
  // The store calls back a second time for the same transaction.
  EXPECT_EQ(purchaser->ProcessPurchase({product}), store::PurchaseProcessingResult::Complete);
  Steps(200);
  EXPECT_EQ(Balance(), std::make_pair(gems + 50, money + 20000));
  EXPECT_EQ(iapEvents.size(), 1u);
  // A new transaction of the same pack is a new purchase.
  purchaser->Buy_GemCoin();
  Steps();
  EXPECT_EQ(Balance(), std::make_pair(gems + 100, money + 40000));
}

TEST_F(PurchaseTest, AFailedPurchaseLeavesTheWalletAsItWas) {
  Purchaser* purchaser = MakePurchaser();
  Steps();
  const auto before = Balance();
  service().FailNextPurchase(PurchaseFailureReason::PaymentDeclined);
  purchaser->Buy_Gem();
  Steps();
  EXPECT_EQ(Balance(), before);
  EXPECT_TRUE(iapEvents.empty());
  EXPECT_EQ(log.Count("OnPurchaseFailed: FAIL. Product: 'sm_gems_099', PurchaseFailureReason: PaymentDeclined"), 1u);
  // An id the shop does not sell never reaches the store.
  purchaser->BuyProductID("gems_499");
  Steps();
  EXPECT_EQ(Balance(), before);
  EXPECT_TRUE(
      log.Contains("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
}

TEST_F(PurchaseTest, AStoreThatWillNotStartLeavesTheWalletAsItWas) {
  struct Case {
    store::InitializationFailureReason reason;
    std::string message;
    const char* line;
  };
  const Case cases[] = {
      {store::InitializationFailureReason::NoProductsAvailable, "",
       "OnInitializeFailed InitializationFailureReason:NoProductsAvailable"},
      {store::InitializationFailureReason::PurchasingUnavailable, "no store", "zbr iap 初始化失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    service().RefuseToStart(c.reason, c.message);
    Purchaser* purchaser = MakePurchaser();
    Steps();
    const auto before = Balance();
    EXPECT_FALSE(Purchaser::IsInitialized());
    EXPECT_EQ(log.Count(c.line), 1u);
    purchaser->Buy_GemCoin();
    Steps();
    EXPECT_EQ(Balance(), before);
    EXPECT_TRUE(service().transactions().empty());
    purchaser->gameObject()->SetActive(false);
    engine::Object::Destroy(purchaser->gameObject());
    Step();
  }
  EXPECT_EQ(log.Count("BuyProductID FAIL. Not initialized."), 2u);
  // Nothing is retried: the shop stays unconnected until it starts again.
  service().AllowStart();
  Steps();
  EXPECT_FALSE(Purchaser::IsInitialized());
}

TEST_F(PurchaseTest, TheLoadingScreenKeepsTheThreePrices) {
  auto* loader = engine::GameObject::Create("Loading")->AddComponent<CompleteProject::LoadPurchase>();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("_priceProductText0"));
  Steps();
  ASSERT_TRUE(CompleteProject::LoadPurchase::IsInitialized());
  EXPECT_FALSE(Purchaser::IsInitialized());  // its own connection
  for (const char* key : {"_priceProductText0", "_priceProductText1", "_priceProductText2"}) {
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), "$0.99") << key;
  }
  EXPECT_EQ(loader->_priceProductText[1], "$0.99");
}

TEST_F(PurchaseTest, RestoreIsRefusedOffTheApplePlayers) {
  Purchaser* purchaser = MakePurchaser();
  purchaser->RestorePurchases();
  EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not initialized."));
  Steps();
  purchaser->RestorePurchases();
  EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
}

class PurchaseControllerTest : public PurchaseTest {
 protected:
  payments::PurchaseController* MakeController() {
    engine::GameObject* object = engine::GameObject::Create("PurchaseController");
    return object->AddComponent<payments::PurchaseController>();
  }
  // The services core answers from its worker thread; its answer runs in a later frame.
  void Connect() {
    Step();
    service().services().WaitForWorker();
    Steps();
  }
};

TEST_F(PurchaseControllerTest, ListsTheShopTableAndCreditsEachTransactionOnce) {
  engine::GameObject* listObject = engine::GameObject::Create("List");
  auto* list = listObject->AddComponent<payments::GeneralProductList>();
  engine::GameObject* item = engine::GameObject::Create("Item");
  auto* view = item->AddComponent<payments::GeneralProductLisItem>();
  view->Price = item->AddComponent<engine::Text>();
  item->SetActive(false);
  list->Item = item;
  list->Content = engine::GameObject::Create("Content")->transform();
  payments::PurchaseController* controller = MakeController();
  Connect();
  ASSERT_TRUE(payments::PurchaseController::IsInitialized());
  EXPECT_TRUE(log.Contains("zbr iap OnInitialized: PASS 内购初始化"));
  // The list's own start listed the rows without prices; the connection lists them again.
  ASSERT_EQ(list->Content->childCount(), 12);
  EXPECT_EQ(list->Content->GetChild(3)->GetComponent<engine::Text>()->text(), "");
  EXPECT_EQ(list->Content->GetChild(9)->GetComponent<engine::Text>()->text(), "$4.99");

  struct Case {
    const char* id;
    int32_t gems;
    float money;
  };
  for (const Case& c : {Case{"gems_499", 550, 0}, Case{"sm_coin_099", 0, 40000}, Case{"sm_gemscoin_099", 50, 20000}}) {
    SCOPED_TRACE(c.id);
    const auto [gems, money] = Balance();
    controller->BuyProduct(c.id);
    Steps();
    EXPECT_EQ(Balance(), std::make_pair(gems + c.gems, money + c.money));
    store::Product* product = controller->GetProductInfo(c.id);
    controller->ProcessPurchase({product});
    EXPECT_EQ(Balance(), std::make_pair(gems + c.gems, money + c.money));
  }
  EXPECT_EQ(log.Count("IAP ProcessPurchase:gems_499"), 2u);
}

TEST_F(PurchaseControllerTest, ACoreThatFailsToStartLeavesTheWalletAsItWas) {
  service().services().FailNextStart("offline");
  payments::PurchaseController* controller = MakeController();
  Connect();
  const auto before = Balance();
  EXPECT_FALSE(payments::PurchaseController::IsInitialized());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "offline"), 1u);
  controller->BuyProduct("gems_499");
  Steps();
  EXPECT_EQ(Balance(), before);
  EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized. 初始化失败"));
  EXPECT_EQ(controller->GetPrice("gems_499"), "");
}

}  // namespace
