/*
 * Creates the shared store service on first use, ties it to the frame loop and gives access to the
 * purchase hooks.
 */
#include "payments/StoreHub.h"

#include "core/base/SystemState.h"
#include "platform/engine/Runtime.h"

namespace payments {

store::StoreService& StoreHub::Service() {
  StoreHub& hub = Master::SystemState::Of<StoreHub>();
  if (!hub.service_) {
    // Without a Runtime the catalogue is read from the relative "assets/store" and no presenter is
    // added, so the answers wait for a call to Pump.
    const bool withRuntime = engine::Runtime::HasCurrent();
    const std::filesystem::path assets = withRuntime ? engine::Runtime::Current().assetsDir() : "assets";
    hub.service_ = std::make_unique<store::StoreService>(store::StoreOptions{.catalogueDir = assets / "store"});
    if (withRuntime) hub.presenterKey_ = engine::Runtime::Current().AddPresenter([&hub] { hub.service_->Pump(); });
  }
  return *hub.service_;
}

size_t StoreHub::Pump() { return Service().Pump(); }

StoreHub::~StoreHub() {
  // The presenter refers to this hub, so it must go with it; a key of -1 means none was added.
  if (presenterKey_ >= 0 && engine::Runtime::HasCurrent()) engine::Runtime::Current().RemovePresenter(presenterKey_);
}

PurchaseHooks& PurchaseHooks::Get() { return Master::SystemState::Of<PurchaseHooks>(); }

}  // namespace payments
