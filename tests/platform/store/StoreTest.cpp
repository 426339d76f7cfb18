/*
 * Exercises the store service through its public calls, with a recording listener standing in for
 * the game. The usual path is to build a configuration from product ids, hand it to Initialize
 * together with a listener, call Pump to receive the answer, then buy through the controller that
 * answer carried. Requests only queue their outcome and Pump hands it over on the calling thread,
 * so the tests check both that nothing arrived before Pump and what arrived after it. The
 * catalogue tests at the end load JSON without a service.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/StoreService.h"

namespace storetest {
namespace {

using store::InitializationFailureReason;
using store::ProductType;
using store::PurchaseFailureReason;
using store::PurchaseProcessingResult;

// Each product covers one case: sm_gems_099 brings its own price text, sm_coin_099 has none but
// carries a different store id, and "gone" is listed yet not available. The expected strings in
// the tests below depend on these values.
store::Catalogue SmallCatalogue() {
  store::Catalogue c;
  c.AddJson(R"({"currency": "USD", "products": [
      {"id": "sm_gems_099", "type": "Consumable", "price": "0.99", "priceText": "$0.99"},
      {"id": "sm_coin_099", "type": "Consumable", "price": "0.99", "storeSpecificId": "coin.store"},
      {"id": "gone", "type": "Consumable", "price": "1.99", "available": false}]})",
            "test.json");
  return c;
}

// Writes down every call with the thread it came on.
class Listener : public store::IStoreListener {
 public:
  void OnInitialized(store::IStoreController* c, store::IExtensionProvider* e) override {
    Note("initialized");
    controller = c;
    extensions = e;
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    Note("failed " + std::string(ToString(reason)));
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    Note("failed " + std::string(ToString(reason)) + " - " + message);
  }
  // The returned answer decides what happens to the transaction: Complete closes it, Pending
  // leaves it open until it is confirmed. A test that wants Pending must set `answer` before the
  // Pump that delivers the purchase.
  PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs& args) override {
    Note("purchase " + args.purchasedProduct->definition.id);
    transactionIds.push_back(args.purchasedProduct->transactionID);
    return answer;
  }
  void OnPurchaseFailed(store::Product* product, PurchaseFailureReason reason) override {
    // Failures are logged by store id while purchases are logged by product id, so sm_coin_099
    // shows up here as "coin.store". A null product is logged as "?" instead of being
    // dereferenced.
    Note("purchase failed " + (product ? product->definition.storeSpecificId : "?") + " " +
         std::string(ToString(reason)));
  }

  void Note(std::string line) {
    calls.push_back(std::move(line));
    threads.insert(std::this_thread::get_id());
  }

  std::vector<std::string> calls;
  std::set<std::thread::id> threads;
  std::vector<std::string> transactionIds;
  store::IStoreController* controller = nullptr;
  store::IExtensionProvider* extensions = nullptr;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

class StoreTest : public ::testing::Test {
 protected:
  // Starts a connection for `listener` with the given products and delivers the answer.
  void Connect(Listener& l, const std::vector<std::string>& ids) {
    auto builder = store::ConfigurationBuilder::Instance(service_.StandardModule());
    for (const auto& id : ids) builder.AddProduct(id, ProductType::Consumable);
    service_.Initialize(&l, builder);
    // Initialize leaves the listener uncalled, so without this Pump `l.controller` would still be
    // null when the test uses it.
    service_.Pump();
  }
  // GoogleTest builds a new fixture for each test, so armed failures and past transactions do not
  // leak from one test into the next.
  store::StoreService service_{SmallCatalogue()};
};

TEST_F(StoreTest, ServicesCoreStartsOnAWorkerAndAnswersOnTheMainThreadOnlyWhenPumped) {
  std::vector<bool> answers;
  std::thread::id answeredOn;
  service_.services().InitializeAsync([&](const store::ServicesResult& r) {
    answers.push_back(r.ok);
    answeredOn = std::this_thread::get_id();
  });
  // The worker may already be done by now, yet the state has to stay Initializing until a Pump
  // delivers the result.
  EXPECT_EQ(service_.services().state(), store::ServicesState::Initializing);
  // Waiting here makes the next checks repeatable: the result is certainly ready, so the Pump
  // below has exactly one answer to deliver.
  service_.services().WaitForWorker();
  EXPECT_TRUE(answers.empty());  // done on the worker, not yet delivered
  EXPECT_EQ(service_.Pump(), 1u);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(service_.services().state(), store::ServicesState::Initialized);
  // Once started, a later caller is answered on the next Pump.
  service_.services().InitializeAsync([&](const store::ServicesResult& r) { answers.push_back(r.ok); });
  // Even with the services already running, the callback must not run inside InitializeAsync; the
  // count stays at one until the next Pump.
  EXPECT_EQ(answers.size(), 1u);
  service_.Pump();
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(StoreTest, ServicesCoreFailureIsReportedAndAStartLaterTriesAgain) {
  // The armed failure is used up by one start, which is why the second InitializeAsync, made from
  // the Failed state, succeeds without anything being reset.
  service_.services().FailNextStart("no project id");
  store::ServicesResult first;
  service_.services().InitializeAsync([&](const store::ServicesResult& r) { first = r; });
  service_.services().WaitForWorker();
  service_.Pump();
  EXPECT_FALSE(first.ok);
  EXPECT_EQ(first.message, "no project id");
  EXPECT_EQ(service_.services().state(), store::ServicesState::Failed);
  // Begins as false, so a true value proves both that the second callback ran and that it reported
  // success.
  bool second = false;
  service_.services().InitializeAsync([&](const store::ServicesResult& r) { second = r.ok; });
  service_.services().WaitForWorker();
  service_.Pump();
  EXPECT_TRUE(second);
}

TEST_F(StoreTest, ConnectionStartsOnAPumpWithTheCataloguesPrices) {
  Listener l;
  auto builder = store::ConfigurationBuilder::Instance(service_.StandardModule());
  // Four calls leave three products. "unknown" is not in the catalogue but is still kept, as a
  // product that cannot be bought.
  builder.AddProduct("sm_gems_099", ProductType::Consumable)
      .AddProduct("sm_coin_099", ProductType::Consumable)
      .AddProduct("unknown", ProductType::Consumable)
      .AddProduct("sm_gems_099", ProductType::NonConsumable);  // named twice: kept once
  service_.Initialize(&l, builder);
  EXPECT_TRUE(l.calls.empty());
  service_.Pump();
  ASSERT_EQ(l.calls, std::vector<std::string>{"initialized"});
  ASSERT_NE(l.controller, nullptr);
  EXPECT_EQ(l.controller->products().all().size(), 3u);
  const store::Product* gems = l.controller->products().WithID("sm_gems_099");
  ASSERT_NE(gems, nullptr);
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_EQ(gems->metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(gems->metadata.localizedPrice, "0.99");
  EXPECT_EQ(gems->metadata.isoCurrencyCode, "USD");
  EXPECT_EQ(l.controller->products().WithID("sm_coin_099")->definition.storeSpecificId, "coin.store");
  // Without a priceText the display string is put together from price and currency: "0.99" and
  // "USD" give "0.99 USD".
  EXPECT_EQ(l.controller->products().WithID("sm_coin_099")->metadata.localizedPriceString, "0.99 USD");
  EXPECT_FALSE(l.controller->products().WithID("unknown")->availableToPurchase);
  // An id that was never added gives null, unlike "unknown" above, which was added and gives an
  // unavailable product. Callers have to tell the two apart.
  EXPECT_EQ(l.controller->products().WithID("absent"), nullptr);
  EXPECT_NE(l.extensions->GetExtension<store::IAppleExtensions>(), nullptr);
}

TEST_F(StoreTest, RefusalsUseTheFormWithAMessageOnlyWhenThereIsOne) {
  struct Case {
    const char* name;
    // Runs before Initialize, since a refusal has to be in place by the time the connection is
    // answered.
    std::function<void(store::StoreService&)> arrange;
    std::vector<std::string> products;
    std::string expected;
  };
  // In the last case one id is missing from the catalogue and the other has available set to
  // false, so nothing is left to sell and the connection fails instead of starting empty.
  const std::vector<Case> cases = {
      {"refused",
       [](store::StoreService& s) { s.RefuseToStart(InitializationFailureReason::AppNotKnown); },
       {"sm_gems_099"},
       "failed AppNotKnown"},
      {"refused with a message",
       [](store::StoreService& s) { s.RefuseToStart(InitializationFailureReason::PurchasingUnavailable, "off"); },
       {"sm_gems_099"},
       "failed PurchasingUnavailable - off"},
      {"nothing it sells", [](store::StoreService&) {}, {"unknown", "gone"}, "failed NoProductsAvailable"},
  };
  for (const Case& c : cases) {
    // Each case gets its own service, so a refusal armed for one cannot affect the next.
    store::StoreService service(SmallCatalogue());
    c.arrange(service);
    Listener l;
    auto builder = store::ConfigurationBuilder::Instance(service.StandardModule());
    for (const auto& id : c.products) builder.AddProduct(id, ProductType::Consumable);
    service.Initialize(&l, builder);
    service.Pump();
    // Comparing the whole list also proves that just one of the two OnInitializeFailed forms was
    // called; the " - " appears only in lines from the form with a message.
    EXPECT_EQ(l.calls, std::vector<std::string>{c.expected}) << c.name;
    EXPECT_EQ(l.controller, nullptr) << c.name;
  }
  // A store without a catalogue says why.
  store::StoreService empty(store::StoreOptions{"/nonexistent/store", "InProcessStore"});
  Listener l;
  auto builder = store::ConfigurationBuilder::Instance(empty.StandardModule());
  builder.AddProduct("sm_gems_099", ProductType::Consumable);
  empty.Initialize(&l, builder);
  empty.Pump();
  ASSERT_EQ(l.calls.size(), 1u);
  // Only the start of the message is checked, so text after it may change freely.
  EXPECT_NE(l.calls[0].find("failed PurchasingUnavailable - the store has no catalogue"), std::string::npos);
}

TEST_F(StoreTest, PurchaseArrivesOnAPumpWithItsOwnTransactionAndIsConsumed) {
  Listener l;
  Connect(l, {"sm_gems_099", "sm_coin_099"});
  l.controller->InitiatePurchase("sm_gems_099");
  EXPECT_EQ(l.calls.size(), 1u);  // nothing yet
  EXPECT_EQ(service_.transactions().back().state, store::Transaction::State::InFlight);
  service_.Pump();
  // Buys the same consumable again, this time by product pointer. It is accepted because the first
  // purchase was already completed during the previous Pump.
  l.controller->InitiatePurchase(l.controller->products().WithID("sm_gems_099"));
  service_.Pump();
  EXPECT_EQ(l.calls, (std::vector<std::string>{"initialized", "purchase sm_gems_099", "purchase sm_gems_099"}));
  ASSERT_EQ(l.transactionIds.size(), 2u);
  EXPECT_FALSE(l.transactionIds[0].empty());
  // Two purchases of one product must be distinguishable, so their transaction ids may not repeat.
  EXPECT_NE(l.transactionIds[0], l.transactionIds[1]);
  ASSERT_EQ(service_.transactions().size(), 2u);
  for (const auto& t : service_.transactions()) EXPECT_EQ(t.state, store::Transaction::State::Complete);
  EXPECT_TRUE(l.controller->products().WithID("sm_gems_099")->hasReceipt());
}

TEST_F(StoreTest, FailureHookUnavailableProductsAndASecondPurchaseInFlight) {
  Listener l;
  Connect(l, {"sm_gems_099", "sm_coin_099", "gone"});
  // The hook hits the next purchase started, here sm_coin_099. The second request fails although
  // it names another product, so one open purchase blocks the others.
  service_.FailNextPurchase(PurchaseFailureReason::PaymentDeclined);
  l.controller->InitiatePurchase("sm_coin_099");
  l.controller->InitiatePurchase("sm_gems_099");  // the first is still in flight
  l.controller->InitiatePurchase("gone");
  service_.Pump();
  // All three failures arrive in one Pump, in the order the requests were made.
  EXPECT_EQ(l.calls, (std::vector<std::string>{"initialized", "purchase failed coin.store PaymentDeclined",
                                               "purchase failed sm_gems_099 ExistingPurchasePending",
                                               "purchase failed gone ProductUnavailable"}));
  // The hook fails one purchase only.
  l.calls.clear();
  l.controller->InitiatePurchase("sm_coin_099");
  service_.Pump();
  EXPECT_EQ(l.calls, std::vector<std::string>{"purchase sm_coin_099"});
  // The declined purchase keeps its record and reason after a later one succeeds; front() is the
  // oldest transaction.
  EXPECT_EQ(service_.transactions().front().state, store::Transaction::State::Failed);
  EXPECT_EQ(service_.transactions().front().reason, PurchaseFailureReason::PaymentDeclined);
}

TEST_F(StoreTest, APendingPurchaseStaysOpenUntilConfirmed) {
  Listener l;
  Connect(l, {"sm_gems_099"});
  l.answer = PurchaseProcessingResult::Pending;
  l.controller->InitiatePurchase("sm_gems_099");
  service_.Pump();
  EXPECT_EQ(service_.transactions().back().state, store::Transaction::State::Pending);
  // The listener has received the purchase but not finished it, and that alone is enough to refuse
  // another one for the product.
  l.controller->InitiatePurchase("sm_gems_099");
  service_.Pump();
  EXPECT_EQ(l.calls.back(), "purchase failed sm_gems_099 ExistingPurchasePending");
  l.controller->ConfirmPendingPurchase(l.controller->products().WithID("sm_gems_099"));
  // Confirming takes effect at once, with no Pump in between. The first transaction is checked
  // here, the one that was left Pending.
  EXPECT_EQ(service_.transactions().front().state, store::Transaction::State::Complete);
  l.answer = PurchaseProcessingResult::Complete;
  l.controller->InitiatePurchase("sm_gems_099");
  service_.Pump();
  EXPECT_EQ(l.calls.back(), "purchase sm_gems_099");
}

TEST_F(StoreTest, ConnectionsAreSeparateAndADetachedListenerLosesNoPurchase) {
  Listener shop, loader;
  Connect(shop, {"sm_gems_099"});
  Connect(loader, {"sm_gems_099"});
  // Each Initialize gives its listener a controller of its own, even for the same products, so a
  // purchase made through one is not reported to the other.
  ASSERT_NE(shop.controller, loader.controller);
  shop.controller->InitiatePurchase("sm_gems_099");
  service_.Detach(&shop);  // the scene went away before the answer
  service_.Pump();
  EXPECT_EQ(shop.calls, std::vector<std::string>{"initialized"});
  EXPECT_EQ(loader.calls, std::vector<std::string>{"initialized"});
  // With no listener to answer, the purchase is held as Pending rather than completed, which would
  // lose what the player bought.
  EXPECT_EQ(service_.transactions().back().state, store::Transaction::State::Pending);
  // The next scene's shop takes the connection over and gets the purchase.
  Listener nextShop;
  // The controller outlives the detached listener. Setting a new one makes the held purchase due
  // again on the next Pump, without a second "initialized".
  shop.controller->listener(&nextShop);
  service_.Pump();
  EXPECT_EQ(nextShop.calls, std::vector<std::string>{"purchase sm_gems_099"});
  EXPECT_EQ(service_.transactions().back().state, store::Transaction::State::Complete);
}

TEST(StoreCatalogue, RejectsBrokenEntriesAndKeepsTheRest) {
  store::Catalogue c;
  // One entry survives. The others fail for an empty id, a price given as a number, an unknown
  // type, a letter O in the price and a repeated id.
  c.AddJson(R"({"products": [
      {"id": "ok", "price": "2"},
      {"id": "", "price": "1.00"},
      {"id": "float", "price": 0.99},
      {"id": "badtype", "type": "Gift", "price": "1.00"},
      {"id": "letters", "price": "1.0O"},
      {"id": "ok", "price": "3.00"}]})",
            "a.json");
  c.AddJson("[1, 2]", "b.json");
  c.AddJson("{not json", "c.json");
  ASSERT_EQ(c.entries().size(), 1u);
  // The first entry wins over a later duplicate, so the price is "2" and not "3.00".
  EXPECT_EQ(c.entries()[0].metadata.localizedPrice, "2");
  // The JSON names no currency, so USD is the default.
  EXPECT_EQ(c.entries()[0].metadata.isoCurrencyCode, "USD");
  // Five bad entries, one file whose root is an array and one that does not parse: 5 + 1 + 1 = 7.
  EXPECT_EQ(c.problems().size(), 7u);
}

TEST(StoreCatalogue, TheShippedCatalogueSellsEveryProductTheGameNames) {
  const store::Catalogue c = store::Catalogue::LoadFolder(std::string(BK_ASSETS_DIR) + "/store");
  EXPECT_TRUE(c.problems().empty());
  std::vector<std::string> ids = {"sm_gems_099", "sm_coin_099", "sm_gemscoin_099", "coin.pack77"};
  std::ifstream in(std::string(BK_ASSETS_DIR) + "/ShopItem.json");
  std::stringstream text;
  text << in.rdbuf();
  // A missing file leaves the text empty, which makes parse throw, and at() throws on a row
  // without the key. Either way the test fails instead of passing with fewer ids.
  for (const auto& row : nlohmann::json::parse(text.str())) ids.push_back(row.at("IapProductId").get<std::string>());
  for (const auto& id : ids) {
    const store::CatalogueEntry* e = c.Find(id);
    // ASSERT leaves the test on a null entry, which the checks below would otherwise dereference.
    ASSERT_NE(e, nullptr) << id;
    EXPECT_EQ(e->definition.type, ProductType::Consumable) << id;
    EXPECT_TRUE(e->available) << id;
  }
}

}  // namespace
}  // namespace storetest
