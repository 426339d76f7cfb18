/*
 * Runs the in-process store: Initialize opens a Connection, which copies the builder's products,
 * decides whether it may start and posts the answer. A purchase is checked and recorded at once,
 * but its outcome is posted, so the listener hears of it inside a later Pump. A purchase the store
 * takes waits in undelivered_, moves to pending_ when handed to the listener and leaves that list
 * when confirmed. The connections share the service's transactions_ and refer to its entries by
 * index.
 */
#include "platform/store/StoreService.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

namespace store {

// One app connection: its products, listener and purchase in flight. Answers are posted to
// the main-thread queue and delivered to whatever listener is set when they run.
class StoreService::Connection final : public IStoreController, public IExtensionProvider, public IAppleExtensions {
 public:
  Connection(StoreService& service, IStoreListener* listener) : service_(service), listener_(listener) {}

  ProductCollection& products() override { return products_; }
  void InitiatePurchase(Product* product) override;
  void InitiatePurchase(const std::string& productId) override { InitiatePurchase(products_.WithID(productId)); }
  void ConfirmPendingPurchase(Product* product) override;
  void listener(IStoreListener* value) override;
  IStoreListener* listener() const override { return listener_; }
  IAppleExtensions* apple() override { return this; }
  void RestoreTransactions(std::function<void(bool)> done) override;

  void Start(const ConfigurationBuilder& builder);
  // A listener set since then is left in place.
  void Detach(const IStoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
  }

 private:
  // A purchase taken by the store and not yet handed to a listener.
  struct Undelivered {
    Product* product;
    // An index and not a pointer, because transactions_ may reallocate as purchases are added.
    size_t transaction;
  };
  void Fail(Product* product, PurchaseFailureReason reason, bool recordTransaction);
  void Deliver();
  bool HasOpenPurchase(const Product* product) const;

  StoreService& service_;
  IStoreListener* listener_;
  ProductCollection products_;
  // Covers the whole connection: until the answer runs, a purchase of any other product is refused
  // too.
  bool purchaseInFlight_ = false;
  std::vector<Undelivered> undelivered_;
  // Transactions (indexes into the service's list) left Pending by the listener.
  std::vector<size_t> pending_;
};

void StoreService::Connection::Start(const ConfigurationBuilder& builder) {
  for (const ProductDefinition& asked : builder.products()) {
    Product product;
    product.definition = asked;
    // An id the catalogue lacks still gets a Product, with availableToPurchase false, so WithID
    // finds it but buying it fails with ProductUnavailable.
    if (const CatalogueEntry* known = service_.catalogue_.Find(asked.id)) {
      product.definition.storeSpecificId = known->definition.storeSpecificId;
      product.metadata = known->metadata;
      // The store sells the product as the catalogue types it; a different type asked for
      // is a product the store does not have.
      product.availableToPurchase = known->available && known->definition.type == asked.type;
    }
    products_.all().push_back(std::move(product));
  }

  // Copied now, so a later AllowStart or RefuseToStart does not change this connection's answer. A
  // set refusal wins over an empty catalogue, which wins over having nothing to sell.
  std::optional<Refusal> refusal = service_.refusal_;
  if (!refusal && service_.catalogue_.empty()) {
    std::string message = "the store has no catalogue";
    for (const std::string& problem : service_.catalogue_.problems()) message += "; " + problem;
    refusal = Refusal{InitializationFailureReason::PurchasingUnavailable, message};
  }
  if (!refusal) {
    bool any = false;
    for (const Product& p : products_.all()) any = any || p.availableToPurchase;
    if (!any) refusal = Refusal{InitializationFailureReason::NoProductsAvailable, {}};
  }
  service_.mainThread_.Post([this, refusal] {
    if (listener_ == nullptr) return;
    if (!refusal) {
      listener_->OnInitialized(this, this);
    } else if (refusal->message.empty()) {
      listener_->OnInitializeFailed(refusal->reason);
    } else {
      listener_->OnInitializeFailed(refusal->reason, refusal->message);
    }
  });
}

// Undelivered purchases are compared by pointer, which works because InitiatePurchase has already
// swapped the product for this connection's own.
bool StoreService::Connection::HasOpenPurchase(const Product* product) const {
  for (const size_t t : pending_) {
    if (service_.transactions_[t].productId == product->definition.id) return true;
  }
  for (const Undelivered& u : undelivered_) {
    if (u.product == product) return true;
  }
  return false;
}

// A null product, as for an unknown id, is recorded with an empty productId. The transaction id
// stays empty because the store never took the purchase.
void StoreService::Connection::Fail(Product* product, PurchaseFailureReason reason, bool recordTransaction) {
  if (recordTransaction) {
    service_.transactions_.push_back(
        {{}, product ? product->definition.id : std::string(), Transaction::State::Failed, reason});
  }
  service_.mainThread_.Post([this, product, reason] {
    if (listener_ != nullptr) listener_->OnPurchaseFailed(product, reason);
  });
}

void StoreService::Connection::InitiatePurchase(Product* product) {
  // Only this connection's own products can be bought through it.
  if (product != nullptr && products_.WithID(product->definition.id) != product) {
    // A copy, or another connection's Product, is replaced by the one with the same id here; with
    // no such id it becomes nullptr and fails below.
    product = products_.WithID(product->definition.id);
  }
  if (product == nullptr || !product->availableToPurchase) {
    Fail(product, PurchaseFailureReason::ProductUnavailable, true);
    return;
  }
  if (purchaseInFlight_ || HasOpenPurchase(product)) {
    Fail(product, PurchaseFailureReason::ExistingPurchasePending, true);
    return;
  }
  purchaseInFlight_ = true;
  // Recorded when asked for; the store's answer fills it in.
  service_.transactions_.push_back({{}, product->definition.id, Transaction::State::InFlight, {}});
  const size_t index = service_.transactions_.size() - 1;
  // Taken only after the checks above, so a purchase refused there leaves the FailNextPurchase
  // setting for the next one that passes.
  const std::optional<PurchaseFailureReason> fail = std::exchange(service_.failNext_, std::nullopt);
  service_.mainThread_.Post([this, product, fail, index] {
    // Cleared before the listener is called, so it may start the next purchase from inside its
    // callback.
    purchaseInFlight_ = false;
    Transaction& t = service_.transactions_[index];
    if (fail) {
      t.state = Transaction::State::Failed;
      t.reason = *fail;
      if (listener_ != nullptr) listener_->OnPurchaseFailed(product, *fail);
      return;
    }
    t.id = service_.NewTransactionId();
    t.state = Transaction::State::Pending;
    undelivered_.push_back({product, index});
    Deliver();
  });
}

void StoreService::Connection::Deliver() {
  // The purchases stay in undelivered_ until listener() is given a new listener and posts Deliver
  // again.
  if (listener_ == nullptr) return;
  // The listener may start another purchase or swap itself out while it processes one.
  while (!undelivered_.empty() && listener_ != nullptr) {
    const Undelivered next = undelivered_.front();
    undelivered_.erase(undelivered_.begin());
    const Transaction& t = service_.transactions_[next.transaction];
    next.product->transactionID = t.id;
    nlohmann::ordered_json receipt = {
        {"Store", service_.module_.storeName()}, {"TransactionID", t.id}, {"ProductID", t.productId}};
    next.product->receipt = receipt.dump();
    // Added before the call so that ConfirmPendingPurchase finds it, whether the listener confirms
    // inside ProcessPurchase or returns Complete. t must not be used after the call, as a new
    // purchase made there can reallocate transactions_.
    pending_.push_back(next.transaction);
    const PurchaseProcessingResult result = listener_->ProcessPurchase({next.product});
    if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(next.product);
  }
}

// Both the product id and the transaction id must match an open entry, so a second confirm finds
// nothing and has no effect.
void StoreService::Connection::ConfirmPendingPurchase(Product* product) {
  if (product == nullptr) return;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    Transaction& t = service_.transactions_[*it];
    if (t.productId == product->definition.id && t.id == product->transactionID) {
      t.state = Transaction::State::Complete;
      pending_.erase(it);
      return;
    }
  }
}

void StoreService::Connection::listener(IStoreListener* value) {
  listener_ = value;
  // Posted and not called directly, so that ProcessPurchase still arrives inside Pump.
  if (listener_ != nullptr && !undelivered_.empty()) service_.mainThread_.Post([this] { Deliver(); });
}

void StoreService::Connection::RestoreTransactions(std::function<void(bool)> done) {
  // Every product of this store is consumed when bought: nothing to restore.
  service_.mainThread_.Post([done = std::move(done)] {
    if (done) done(true);
  });
}

StoreService::StoreService(StoreOptions options)
    : StoreService(Catalogue::LoadFolder(options.catalogueDir), std::move(options.storeName)) {}

StoreService::StoreService(Catalogue catalogue, std::string storeName)
    : catalogue_(std::move(catalogue)),
      module_(*this, std::move(storeName)),
      // Transaction ids are unique within the run and unlike those of an earlier run.
      runPrefix_(std::random_device{}() & 0xffffffffu) {}

// Defined here because destroying connections_ needs the complete Connection type, which the
// header only declares.
StoreService::~StoreService() = default;

void StoreService::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
  if (listener == nullptr) return;
  // Held by unique_ptr so that the address captured in posted work stays the same when
  // connections_ grows.
  connections_.push_back(std::make_unique<Connection>(*this, listener));
  connections_.back()->Start(builder);
}

void StoreService::Detach(const IStoreListener* listener) {
  for (auto& c : connections_) c->Detach(listener);
}

void StoreService::RefuseToStart(InitializationFailureReason reason, std::string message) {
  refusal_ = Refusal{reason, std::move(message)};
}

// With prefix 0x1a2b the first id is "bk-00001a2b-000001". The constructor's mask keeps the prefix
// within eight hex digits; the counter may grow past six, and the longest text still fits the
// buffer.
std::string StoreService::NewTransactionId() {
  char text[48];
  std::snprintf(text, sizeof text, "bk-%08llx-%06llu", static_cast<unsigned long long>(runPrefix_),
                static_cast<unsigned long long>(nextTransaction_++));
  return text;
}

}  // namespace store
