// The in-process app store: the catalogue it sells, the connections apps open to it, the
// online-services core beneath it and the main-thread queue every answer goes through.
// The owner creates one, calls Pump() once a frame on the main thread, and keeps it alive
// as long as any controller pointer it handed out is used.
//
//   auto builder = store::ConfigurationBuilder::Instance(service.StandardModule());
//   builder.AddProduct("sm_gems_099", store::ProductType::Consumable);
//   service.Initialize(listener, builder);   // answer: listener->OnInitialized on a later Pump
//   controller->InitiatePurchase("sm_gems_099");  // answer: ProcessPurchase / OnPurchaseFailed
//
// Test hooks: RefuseToStart (connections fail to start), FailNextPurchase (the next
// purchase fails with a reason), services().FailNextStart (the services core fails).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Catalogue.h"
#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/IStoreController.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/MainThreadQueue.h"
#include "platform/store/ServicesCore.h"

namespace store {

struct StoreOptions {
  // Folder of the catalogue files (assets/store).
  std::filesystem::path catalogueDir;
  std::string storeName = "InProcessStore";
};

struct Transaction {
  // InFlight: asked for, no answer yet; Pending: taken by the store, not yet completed.
  enum class State : uint8_t { InFlight, Pending, Complete, Failed };
  // Given when the store takes the purchase; empty for one that failed.
  std::string id;
  std::string productId;
  State state = State::InFlight;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;  // when Failed
};

class StoreService {
 public:
  explicit StoreService(StoreOptions options);
  StoreService(Catalogue catalogue, std::string storeName = "InProcessStore");
  ~StoreService();
  StoreService(const StoreService&) = delete;
  StoreService& operator=(const StoreService&) = delete;

  const StandardPurchasingModule& StandardModule() const { return module_; }
  // Opens a connection with the builder's products for this listener. The answer
  // (OnInitialized or OnInitializeFailed) comes on a later Pump.
  void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder);
  // Runs the answers posted so far; returns how many ran.
  size_t Pump() { return mainThread_.Pump(); }
  // The listener is going away: nothing more is delivered to it; purchases meant for it
  // stay open until a new listener is set on their controller.
  void Detach(const IStoreListener* listener);

  MainThreadQueue& mainThread() { return mainThread_; }
  ServicesCore& services() { return services_; }
  const Catalogue& catalogue() const { return catalogue_; }
  // Every purchase asked for, in the order asked.
  const std::vector<Transaction>& transactions() const { return transactions_; }

  // Test hooks.
  void RefuseToStart(InitializationFailureReason reason, std::string message = {});
  void AllowStart() { refusal_.reset(); }
  void FailNextPurchase(PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled) { failNext_ = reason; }

 private:
  class Connection;
  struct Refusal {
    InitializationFailureReason reason;
    std::string message;
  };
  friend class Connection;
  std::string NewTransactionId();

  Catalogue catalogue_;
  StandardPurchasingModule module_;
  MainThreadQueue mainThread_;
  ServicesCore services_{mainThread_};
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<Transaction> transactions_;
  std::optional<Refusal> refusal_;
  std::optional<PurchaseFailureReason> failNext_;
  uint64_t runPrefix_;
  uint64_t nextTransaction_ = 1;
};

}  // namespace store
